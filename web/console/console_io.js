// The standard input and output of a console program in its page. What the
// program writes goes to the page's console (console.js) as it is written,
// prompts without a line end included; a read of standard input suspends the
// program (ASYNCIFY) until the console hands it what the pupil typed.
mergeInto(LibraryManager.library, {
  fd_write: function (fd, iov, iovcnt, pnum) {
    var written = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = HEAPU32[(iov + i * 8) >> 2];
      var len = HEAPU32[(iov + i * 8 + 4) >> 2];
      Module['stdio'].write(fd, HEAPU8.slice(ptr, ptr + len));
      written += len;
    }
    HEAPU32[pnum >> 2] = written;
    return 0;
  },

  fd_read__deps: ['$Asyncify'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    var room = 0;
    for (var i = 0; i < iovcnt; i++) room += HEAPU32[(iov + i * 8 + 4) >> 2];
    return Asyncify.handleSleep(function (wakeUp) {
      Module['stdio'].read(fd, room).then(function (bytes) {
        var done = 0;
        for (var i = 0; i < iovcnt && done < bytes.length; i++) {
          var ptr = HEAPU32[(iov + i * 8) >> 2];
          var len = Math.min(HEAPU32[(iov + i * 8 + 4) >> 2], bytes.length - done);
          HEAPU8.set(bytes.subarray(done, done + len), ptr);
          done += len;
        }
        HEAPU32[pnum >> 2] = done;
        wakeUp(0);
      });
    });
  },
});
