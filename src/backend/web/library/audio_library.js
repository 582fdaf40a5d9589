// The sound output's browser side: each clip one AudioBuffer, each voice a source node through
// a gain node. The context exists from the start but browsers hold it suspended until the first
// tap or key (the page resumes it then); a loop started before that begins with it, while a
// short sound asked for before then is dropped rather than played late.
mergeInto(LibraryManager.library, {
  $farkleAudio: {
    context: null,
    clips: [],
    // Made when first used: a library's fields are copied into the page as text.
    voices: null,
    get: function () {
      if (!farkleAudio.context) {
        farkleAudio.voices = new Map();
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        farkleAudio.context = new Context();
        window.farkleAudioContext = farkleAudio.context;
      }
      return farkleAudio.context;
    },
  },

  farkle_audio_available__deps: ['$farkleAudio'],
  farkle_audio_available: function () {
    try {
      return farkleAudio.get() ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  farkle_audio_upload__deps: ['$farkleAudio'],
  farkle_audio_upload: function (id, samples, count, rate) {
    var context = farkleAudio.get();
    var buffer = context.createBuffer(1, Math.max(count, 1), rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    farkleAudio.clips[id] = buffer;
  },

  farkle_audio_play__deps: ['$farkleAudio'],
  farkle_audio_play: function (voice, clip, volume, loop) {
    var context = farkleAudio.get();
    if (context.state !== 'running' && !loop) return;
    var source = context.createBufferSource();
    source.buffer = farkleAudio.clips[clip];
    source.loop = !!loop;
    var gain = context.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(context.destination);
    source.onended = function () {
      farkleAudio.voices.delete(voice);
    };
    farkleAudio.voices.set(voice, { source: source, gain: gain });
    source.start();
  },

  farkle_audio_set_volume__deps: ['$farkleAudio'],
  farkle_audio_set_volume: function (voice, volume) {
    var found = farkleAudio.voices.get(voice);
    if (found) found.gain.gain.value = volume;
  },

  farkle_audio_stop__deps: ['$farkleAudio'],
  farkle_audio_stop: function (voice) {
    var found = farkleAudio.voices.get(voice);
    if (!found) return;
    farkleAudio.voices.delete(voice);
    found.source.onended = null;
    found.source.stop();
    found.gain.disconnect();
  },

  farkle_audio_playing__deps: ['$farkleAudio'],
  farkle_audio_playing: function (voice) {
    return farkleAudio.voices.has(voice) ? 1 : 0;
  },
});
