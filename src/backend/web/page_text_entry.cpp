/*
 * Turns the page's text entry on and off as typing starts and stops.
 */
#include "backend/web/page_text_entry.h"

#include "backend/web/browser_calls.h"

namespace web {

void PageTextEntry::start() { farkle_page_text_entry(true); }

void PageTextEntry::stop() { farkle_page_text_entry(false); }

}  // namespace web
