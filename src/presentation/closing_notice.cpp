/*
 * Quits the application through CloseNotice, which is reached by the delayed call made at start,
 * by the back key polled in update, or as a registered operation.
 */
#include "presentation/closing_notice.h"

#include "engine/runtime.h"

void ClosingNotice::describe(engine::Members& members) {
  members.operation("CloseNotice", this, &ClosingNotice::CloseNotice);
}

void ClosingNotice::start() { invoke("CloseNotice", kSecondsShown); }

void ClosingNotice::update() {
  if (runtime().input().backKeyDown()) CloseNotice();
}

void ClosingNotice::CloseNotice() { runtime().application().quit(); }
