/*
 * Opens the address privacyPolicyUrl holds when called; the field starts from the app_links
 * constant and can be changed per object.
 */
#include "presentation/privacy_script.h"

#include "engine/runtime.h"

void privacyScript::describe(engine::Members& members) {
  members.field(MEMBER(privacyPolicyUrl))
      .operation("OpenPrivacyPilcyLink", this, &privacyScript::OpenPrivacyPilcyLink);
}

void privacyScript::OpenPrivacyPilcyLink() { runtime().application().openUrl(privacyPolicyUrl); }
