// Starts the game once its fonts are in (the layout is measured with them), passes it the
// address's parameters, feeds it the page's events, and offers the browser tests a read-only
// hook: window.farkle.locate(name) gives where an object shows, in CSS pixels.
'use strict';

(function () {
  var canvas = document.getElementById('farkle-canvas');
  var noticeBox = document.getElementById('farkle-notice');
  var noticeShownFor = 6000;
  var started = false;

  function fontFace(weight, file) {
    var face = new FontFace('FarkleSans', 'url(fonts/' + file + ')', { weight: weight });
    document.fonts.add(face);
    return face.load();
  }
  var fontsLoaded = Promise.all([fontFace('normal', 'DejaVuSans.ttf'),
    fontFace('bold', 'DejaVuSans-Bold.ttf')]);

  var runtimeReady = new Promise(function (resolve) {
    window.Module = {
      canvas: canvas,
      onRuntimeInitialized: resolve,
      print: function (line) { console.log(line); },
      printErr: function (line) { console.warn(line); },
    };
  });

  function addressParameters() {
    var found = [];
    new URLSearchParams(window.location.search).forEach(function (value, name) {
      found.push(name + '=' + value);
    });
    return found;
  }

  Promise.all([fontsLoaded, runtimeReady]).then(function () {
    started = true;
    window.Module.callMain(addressParameters());
  }, function (error) {
    window.farklePage.notice('The game could not start: ' + error);
  });

  // Browsers keep sound off until the player touches the page.
  function resumeSound() {
    if (window.farkleAudioContext && window.farkleAudioContext.state !== 'running') {
      window.farkleAudioContext.resume();
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, true);
  });

  window.addEventListener('resize', function () {
    if (started) window.Module._farkle_page_resized();
  });

  window.farklePage = {
    notice: function (text) {
      noticeBox.textContent = text;
      noticeBox.classList.add('shown');
      setTimeout(function () { noticeBox.classList.remove('shown'); }, noticeShownFor);
    },
    ready: function () {
      window.farkle.firstFrameAt = performance.now();
    },
  };

  window.farkle = {
    firstFrameAt: null,
    locate: function (name) {
      if (!started) return null;
      var module = window.Module;
      var size = module.lengthBytesUTF8(name) + 1;
      var text = module._malloc(size);
      var rect = module._malloc(16);
      module.stringToUTF8(name, text, size);
      var found = module._farkle_locate(text, rect);
      var box = null;
      if (found) {
        var floats = module.HEAPF32;
        box = { x: floats[rect >> 2], y: floats[(rect >> 2) + 1],
          width: floats[(rect >> 2) + 2], height: floats[(rect >> 2) + 3] };
      }
      module._free(text);
      module._free(rect);
      return box;
    },
  };

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('farkle: no offline copy: ' + error);
      });
    });
  }
})();
