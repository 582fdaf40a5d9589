/*
 * Opens the store page built from the running application's own package identifier, and hides the
 * panel as a separate operation.
 */
#include "presentation/rate_us.h"

#include "engine/runtime.h"
#include "presentation/app_links.h"

namespace {
constexpr int kRated = 1;
}  // namespace

void RateUs::describe(engine::Members& members) {
  members.field(MEMBER(mypanel))
      .operation("Clicked", this, &RateUs::Clicked)
      .operation("CloseDB", this, &RateUs::CloseDB);
}

void RateUs::Clicked() {
  // Stored before the page opens, so the mark records the click and not a rating actually given.
  runtime().settings().setInt(kRatedKey, kRated);
  engine::Application& application = runtime().application();
  application.openUrl(app_links::storeDetailsPage(application.packageId()));
}

void RateUs::CloseDB() { mypanel->setActive(false); }
