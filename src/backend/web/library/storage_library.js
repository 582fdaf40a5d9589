// The settings store's browser side: named items in the page's local storage. A browser with
// storage switched off throws on any use of it, which these answer as "no storage".
mergeInto(LibraryManager.library, {
  farkle_storage_usable: function () {
    try {
      var probe = 'farkle-probe';
      window.localStorage.setItem(probe, probe);
      window.localStorage.removeItem(probe);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // A string the caller frees, or null when there is no such item.
  farkle_storage_read: function (name) {
    var text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
      return 0;
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  farkle_storage_write: function (name, text) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
