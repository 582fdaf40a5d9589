// Starts the game once its fonts are in (the layout is measured with them), passes it the
// address's parameters, feeds it the page's events, and offers the browser tests a read-only
// hook: window.farkle.locate(address) gives where an object shows, in CSS pixels, and
// window.farkle.text(address) what its label reads (addresses as scripts write them), and
// window.farkle.idle() whether the game waits for the player.
'use strict';

(function () {
  var canvas = document.getElementById('farkle-canvas');
  var noticeBox = document.getElementById('farkle-notice');
  var typing = document.getElementById('farkle-typing');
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

  // Pointer events cover the mouse, touch and pens alike; one pointer plays, the first down.
  var gestures = { move: 0, down: 1, up: 2, leave: 3 };
  var activePointer = null;
  function pointer(gesture, event) {
    if (!started) return;
    var box = canvas.getBoundingClientRect();
    var x = (event.clientX - box.left) * canvas.width / box.width;
    var y = (event.clientY - box.top) * canvas.height / box.height;
    window.Module._farkle_page_pointer(gesture, x, y);
  }
  canvas.addEventListener('pointerdown', function (event) {
    if (activePointer !== null && activePointer !== event.pointerId) return;
    activePointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    if (document.activeElement !== typing) canvas.focus({ preventScroll: true });
    pointer(gestures.move, event);
    pointer(gestures.down, event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', function (event) {
    if (activePointer === null ? event.pointerType === 'mouse' : activePointer === event.pointerId) {
      pointer(gestures.move, event);
    }
  });
  canvas.addEventListener('pointerup', function (event) {
    if (activePointer !== event.pointerId) return;
    activePointer = null;
    pointer(gestures.up, event);
    if (event.pointerType !== 'mouse') pointer(gestures.leave, event);
  });
  canvas.addEventListener('pointercancel', function (event) {
    if (activePointer !== event.pointerId) return;
    activePointer = null;
    pointer(gestures.leave, event);
  });
  canvas.addEventListener('pointerleave', function (event) {
    if (activePointer === null && event.pointerType === 'mouse') pointer(gestures.leave, event);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // Keys by their place on the keyboard, numbered as the game's keys are (engine/input/keys.h).
  var keys = { Escape: 0, Space: 2, Enter: 3, NumpadEnter: 3, Tab: 4, ArrowLeft: 5,
    ArrowRight: 6, ArrowUp: 7, ArrowDown: 8, Backspace: 9, KeyA: 16,
    KeyM: 17 };
  var digitOneKey = 10;
  for (var digit = 1; digit <= 6; ++digit) {
    keys['Digit' + digit] = digitOneKey + digit - 1;
    keys['Numpad' + digit] = digitOneKey + digit - 1;
  }
  // A letter never scrolls the page, so the browser always keeps it: it may be typed into a
  // name field.
  var letterKeys = { KeyA: true, KeyM: true };
  // Keys that type a character into a focused name field, where the browser must keep them too.
  function typesText(code) {
    return code === 'Space' || /^(Digit|Numpad)[0-9]$/.test(code);
  }
  window.addEventListener('keydown', function (event) {
    if (!started || event.ctrlKey || event.metaKey || event.altKey) return;
    var key = keys[event.code];
    if (key === undefined) return;
    window.Module._farkle_page_key(key, event.shiftKey, event.repeat);
    if (letterKeys[event.code]) return;
    if (document.activeElement === typing && typesText(event.code)) return;
    // Space, Tab and the arrows would scroll the page or move the browser's focus.
    event.preventDefault();
  });

  // Typed text comes through the hidden field, from a keyboard or a phone's on-screen one; the
  // field itself stays empty.
  typing.addEventListener('beforeinput', function (event) {
    event.preventDefault();
    if (!started) return;
    if (event.inputType === 'deleteContentBackward' && !event.isComposing) {
      // A phone's keyboard sends no key code for its erase key.
      if (!typing.lastKeyWasBackspace) window.Module._farkle_page_key(keys.Backspace, false, false);
    } else if (event.data) {
      withText(event.data, function (text) { window.Module._farkle_page_text(text); });
    }
  });
  typing.addEventListener('keydown', function (event) {
    typing.lastKeyWasBackspace = event.code === 'Backspace';
  });

  window.addEventListener('resize', function () {
    if (started) window.Module._farkle_page_resized();
  });

  window.farklePage = {
    textEntry: function (on) {
      if (on) {
        typing.focus({ preventScroll: true });
      } else if (document.activeElement === typing) {
        typing.blur();
        canvas.focus({ preventScroll: true });
      }
    },
    notice: function (text) {
      noticeBox.textContent = text;
      noticeBox.classList.add('shown');
      setTimeout(function () { noticeBox.classList.remove('shown'); }, noticeShownFor);
    },
    frame: function (startedAt, work, drawn) {
      var farkle = window.farkle;
      if (farkle.recordFrames) farkle.frames.push({ at: startedAt, work: work, drawn: drawn });
      if (!drawn || farkle.firstFrameAt !== null) return;
      farkle.firstFrameAt = performance.now();
      // The splash shows for a tenth of a second: a test that wants to look at it asks first.
      if (farkle.keepFirstFrame) farkle.firstFrame = canvas.toDataURL();
    },
  };

  // Calls use(pointer) with the text in the game's memory for the length of the call.
  function withText(text, use) {
    if (!started) return null;
    var module = window.Module;
    var size = module.lengthBytesUTF8(text) + 1;
    var copy = module._malloc(size);
    module.stringToUTF8(text, copy, size);
    try {
      return use(copy);
    } finally {
      module._free(copy);
    }
  }

  // A rectangle the game writes as four floats, if write(pointer) answers that it did.
  function rectangle(write) {
    if (!started) return null;
    var module = window.Module;
    var rect = module._malloc(16);
    try {
      if (!write(rect)) return null;
      var at = rect >> 2;
      return { x: module.HEAPF32[at], y: module.HEAPF32[at + 1], width: module.HEAPF32[at + 2],
        height: module.HEAPF32[at + 3] };
    } finally {
      module._free(rect);
    }
  }

  // What a test set before the page loaded.
  function asked(name) {
    return !!(window.farkle && window.farkle[name]);
  }

  window.farkle = {
    // Milliseconds from the start of the navigation to the first frame on the canvas.
    firstFrameAt: null,
    keepFirstFrame: asked('keepFirstFrame'),
    firstFrame: null,
    // For measuring: every frame's start, work (milliseconds) and whether it drew.
    recordFrames: asked('recordFrames'),
    frames: [],
    locate: function (address) {
      return withText(address, function (text) {
        return rectangle(function (rect) { return window.Module._farkle_locate(text, rect); });
      });
    },
    // Where the close button of a full-screen advert shows; null without one.
    locateAdvertClose: function () {
      return rectangle(function (rect) { return window.Module._farkle_locate_advert_close(rect); });
    },
    idle: function () {
      return started && !window.Module._farkle_busy();
    },
    text: function (address) {
      return withText(address, function (text) {
        var copy = window.Module._farkle_label_text(text);
        if (!copy) return null;
        var found = window.Module.UTF8ToString(copy);
        window.Module._free(copy);
        return found;
      });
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
