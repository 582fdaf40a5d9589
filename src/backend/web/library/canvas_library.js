// The canvas painter's browser side: pictures uploaded once and kept as canvases, tinted copies
// kept per colour, text set with the game's own fonts. The C++ painter calls these by name.
mergeInto(LibraryManager.library, {
  $farkleCanvas: {
    context: null,
    pictures: [],
    // Tinted copies, by picture and colour; dropped whole when they grow past the limit, which
    // only a fade through many colours reaches.
    tinted: null,
    tintedLimit: 512,
    // Measured lines, by font and text: the layout asks for the same lines every frame.
    metrics: null,
    metricsLimit: 4096,
    // Lines set once into pictures of their own, by font, colour and text: setting text is what
    // costs most in a frame, and a frame mostly shows the lines of the last one.
    lines: null,
    linesLimit: 1024,
    clipped: false,
    colour: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
        Math.round(b * 255) + ',' + a + ')';
    },
    font: function (bold, pixels) {
      return (bold ? 'bold ' : '') + pixels + 'px FarkleSans';
    },
    get: function () {
      if (!farkleCanvas.context) {
        // Made here, not above: a library's fields are copied into the page as text.
        farkleCanvas.tinted = new Map();
        farkleCanvas.metrics = new Map();
        farkleCanvas.lines = new Map();
        var canvas = document.getElementById('farkle-canvas');
        farkleCanvas.context = canvas.getContext('2d', { alpha: false });
      }
      return farkleCanvas.context;
    },
    measure: function (text, bold, pixels) {
      var font = farkleCanvas.font(bold, pixels);
      var key = font + '\n' + text;
      var context = farkleCanvas.get();
      var found = farkleCanvas.metrics.get(key);
      if (found) return found;
      context.font = font;
      var m = context.measureText(text);
      found = { width: m.width, ascent: m.fontBoundingBoxAscent,
        height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
      if (farkleCanvas.metrics.size >= farkleCanvas.metricsLimit) farkleCanvas.metrics.clear();
      farkleCanvas.metrics.set(key, found);
      return found;
    },
    linePicture: function (line, bold, pixels, r, g, b, m) {
      var font = farkleCanvas.font(bold, pixels);
      var key = font + '|' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
        Math.round(b * 255) + '\n' + line;
      var found = farkleCanvas.lines.get(key);
      if (found) return found;
      found = document.createElement('canvas');
      found.width = Math.max(1, Math.ceil(m.width));
      found.height = Math.max(1, Math.ceil(m.height));
      var context = found.getContext('2d');
      context.font = font;
      context.textBaseline = 'alphabetic';
      context.fillStyle = farkleCanvas.colour(r, g, b, 1);
      context.fillText(line, 0, m.ascent);
      if (farkleCanvas.lines.size >= farkleCanvas.linesLimit) farkleCanvas.lines.clear();
      farkleCanvas.lines.set(key, found);
      return found;
    },
    tintedPicture: function (id, r, g, b) {
      var key = id + ':' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
        Math.round(b * 255);
      var found = farkleCanvas.tinted.get(key);
      if (found) return found;
      var source = farkleCanvas.pictures[id];
      found = document.createElement('canvas');
      found.width = source.width;
      found.height = source.height;
      var context = found.getContext('2d');
      context.drawImage(source, 0, 0);
      context.globalCompositeOperation = 'multiply';
      context.fillStyle = farkleCanvas.colour(r, g, b, 1);
      context.fillRect(0, 0, found.width, found.height);
      // Multiplying filled the clear parts too: the picture's own alpha cuts them out again.
      context.globalCompositeOperation = 'destination-in';
      context.drawImage(source, 0, 0);
      if (farkleCanvas.tinted.size >= farkleCanvas.tintedLimit) farkleCanvas.tinted.clear();
      farkleCanvas.tinted.set(key, found);
      return found;
    },
  },

  farkle_canvas_begin_frame__deps: ['$farkleCanvas'],
  farkle_canvas_begin_frame: function (r, g, b) {
    var context = farkleCanvas.get();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.fillStyle = farkleCanvas.colour(r, g, b, 1);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  },

  // The pixels are 0xRRGGBBAA words, so R is each word's highest byte.
  farkle_canvas_upload_picture__deps: ['$farkleCanvas'],
  farkle_canvas_upload_picture: function (id, pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var context = picture.getContext('2d');
    var image = context.createImageData(width, height);
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    var bytes = image.data;
    for (var i = 0; i < words.length; ++i) {
      var word = words[i];
      bytes[4 * i] = word >>> 24;
      bytes[4 * i + 1] = (word >>> 16) & 255;
      bytes[4 * i + 2] = (word >>> 8) & 255;
      bytes[4 * i + 3] = word & 255;
    }
    context.putImageData(image, 0, 0);
    farkleCanvas.pictures[id] = picture;
  },

  farkle_canvas_forget_picture__deps: ['$farkleCanvas'],
  farkle_canvas_forget_picture: function (id) {
    delete farkleCanvas.pictures[id];
    farkleCanvas.tinted.clear();
  },

  // No picture (id < 0) fills the box with the colour.
  farkle_canvas_draw_picture__deps: ['$farkleCanvas'],
  farkle_canvas_draw_picture: function (id, r, g, b, a, x, y, width, height, degrees, mirror) {
    var context = farkleCanvas.get();
    context.save();
    context.globalAlpha = a;
    context.translate(x + width / 2, y + height / 2);
    if (degrees !== 0) context.rotate(degrees * Math.PI / 180);
    if (mirror !== 0) context.scale(mirror & 1 ? -1 : 1, mirror & 2 ? -1 : 1);
    if (id < 0) {
      context.fillStyle = farkleCanvas.colour(r, g, b, 1);
      context.fillRect(-width / 2, -height / 2, width, height);
    } else {
      var white = r === 1 && g === 1 && b === 1;
      var picture = white ? farkleCanvas.pictures[id] : farkleCanvas.tintedPicture(id, r, g, b);
      context.drawImage(picture, -width / 2, -height / 2, width, height);
    }
    context.restore();
  },

  farkle_canvas_fill_disc__deps: ['$farkleCanvas'],
  farkle_canvas_fill_disc: function (x, y, width, height, r, g, b, a) {
    var context = farkleCanvas.get();
    context.fillStyle = farkleCanvas.colour(r, g, b, a);
    context.beginPath();
    context.ellipse(x + width / 2, y + height / 2, Math.abs(width / 2), Math.abs(height / 2), 0,
      0, 2 * Math.PI);
    context.fill();
  },

  farkle_canvas_measure_text__deps: ['$farkleCanvas'],
  farkle_canvas_measure_text: function (text, bold, pixels, size) {
    var m = farkleCanvas.measure(UTF8ToString(text), bold, pixels);
    HEAPF32[size >> 2] = m.width;
    HEAPF32[(size >> 2) + 1] = m.height;
  },

  farkle_canvas_draw_text__deps: ['$farkleCanvas'],
  farkle_canvas_draw_text: function (text, bold, pixels, r, g, b, a, x, y, width, height) {
    var line = UTF8ToString(text);
    var m = farkleCanvas.measure(line, bold, pixels);
    if (m.width <= 0 || m.height <= 0) return;
    var picture = farkleCanvas.linePicture(line, bold, pixels, r, g, b, m);
    var context = farkleCanvas.get();
    context.globalAlpha = a;
    // The measured line fills the box; the picture holds it with its rounded-up edges.
    context.drawImage(picture, x, y, picture.width * width / m.width,
      picture.height * height / m.height);
    context.globalAlpha = 1;
  },

  farkle_canvas_clip_to__deps: ['$farkleCanvas'],
  farkle_canvas_clip_to: function (x, y, width, height) {
    var context = farkleCanvas.get();
    if (farkleCanvas.clipped) context.restore();
    context.save();
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
    farkleCanvas.clipped = true;
  },

  farkle_canvas_clear_clip__deps: ['$farkleCanvas'],
  farkle_canvas_clear_clip: function () {
    if (!farkleCanvas.clipped) return;
    farkleCanvas.get().restore();
    farkleCanvas.clipped = false;
  },
});
