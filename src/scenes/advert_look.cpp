/*
 * Maps the game's palette to the parts of the engine's advert overlay; the designated initialisers
 * have to follow the order in which OverlayLook declares its fields.
 */
#include "scenes/advert_look.h"

#include "art/palette.h"

namespace scenes {

engine::OverlayLook advertLook() {
  namespace palette = art::palette;
  return {.panel = palette::panelDeep,
          .title = palette::textGold,
          .countdown = palette::textCream,
          .closeButton = palette::ember,
          .closeLetter = palette::white,
          .banner = palette::ivory,
          .bannerText = palette::textDark};
}

}  // namespace scenes
