// What the game asks of the page around it: its canvas's size and the screen's pixel density,
// a notice over the game, addresses opened beside it, and word of each frame.
mergeInto(LibraryManager.library, {
  // Sizes the canvas to the window in device pixels, at most two a CSS pixel, and writes that
  // size; false when the page has no room for it yet. Phones of three device pixels a CSS pixel
  // look no sharper at arm's length, while every frame would fill 2.25 times the pixels: on this
  // machine's headless Chromium that took frames with dice flying past a display refresh.
  farkle_page_fit_canvas: function (size) {
    var maxRatio = 2;
    var canvas = document.getElementById('farkle-canvas');
    var ratio = Math.min(window.devicePixelRatio || 1, maxRatio);
    var width = Math.round(canvas.clientWidth * ratio);
    var height = Math.round(canvas.clientHeight * ratio);
    if (width <= 0 || height <= 0) return 0;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    return 1;
  },

  farkle_page_pixel_ratio: function () {
    var canvas = document.getElementById('farkle-canvas');
    return canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
  },

  farkle_page_notice: function (text) {
    if (window.farklePage) window.farklePage.notice(UTF8ToString(text));
  },

  // Addresses the game hands out (the store page, the privacy policy) open beside the game.
  farkle_page_open: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },

  farkle_page_text_entry: function (on) {
    if (window.farklePage) window.farklePage.textEntry(!!on);
  },

  farkle_page_frame: function (startedAt, work, drawn) {
    if (window.farklePage) window.farklePage.frame(startedAt, work, !!drawn);
  },
});
