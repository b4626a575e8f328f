"""Debian's Chromium, headless, driven through the DevTools protocol on a pipe
(--remote-debugging-pipe), with nothing but Python's own library.

Each Browser has a fresh profile of its own, removed when it ends; the browser
ends with the process that started it, however that ends (a small watcher
process takes care of it). Starting one takes a good part of a second, so a
process that runs many short ones (the transcript driver, through
console_page) is given one to share: with_browser starts it and serves it on
a Unix socket named in $TEACHING_PROGRAMS_BROWSER, and Browser() connects to
that when it is set; each user opens tabs of its own there."""

import fcntl
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

CANDIDATES = ("chromium", "chromium-browser")
FLAGS = (
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--mute-audio",
    "--remote-debugging-pipe",
)

# Removes the browser's profile and stops the browser once the process that
# started it has gone: its end of this watcher's standard input then closes.
WATCHER = """
import os, shutil, signal, sys
sys.stdin.buffer.read()
try:
    os.killpg(int(sys.argv[1]), signal.SIGKILL)
except OSError:
    pass
shutil.rmtree(sys.argv[2], ignore_errors=True)
"""


def find_chromium():
    """The browser's path, or None."""
    for name in CANDIDATES:
        path = shutil.which(name)
        if path:
            return path
    return None


class BrowserError(Exception):
    pass


SHARED = "TEACHING_PROGRAMS_BROWSER"


class Browser:
    def __init__(self, timeout=20.0, shared=True, on_message=None):
        self.timeout = timeout
        self._on_message = on_message
        self._next = 0
        self._lock = threading.Lock()
        self._replies = {}
        self._mine = set()  # the ids of this process's own commands
        self._events = []
        self._closed = False
        self._arrived = threading.Condition(self._lock)
        self.process = None
        if shared and os.environ.get(SHARED):
            self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self._socket.connect(os.environ[SHARED])
            self._commands = self._answers = self._socket.fileno()
        else:
            self._socket = None
            self._start()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _start(self):
        path = find_chromium()
        if not path:
            raise BrowserError("no chromium here (script/bootstrap --test installs it)")
        self.profile = tempfile.mkdtemp(prefix="teaching-programs-chromium-")
        flags = list(FLAGS) + ["--user-data-dir=" + self.profile]
        # The sandbox needs a user who is not root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        commands_read, self._commands = os.pipe()
        self._answers, answers_written = os.pipe()
        # The browser reads commands on descriptor 3 and answers on 4.
        # What the browser says, kept to tell why it did not start.
        self._log = tempfile.TemporaryFile()
        # A UTF-8 locale, as a pupil's desktop has: in the plain C locale the
        # browser saves a file whose name is not ASCII as "download".
        env = dict(os.environ)
        if "UTF-8" not in (env.get("LC_ALL") or env.get("LC_CTYPE") or env.get("LANG") or "").upper():
            env["LC_ALL"] = "C.UTF-8"
        self.process = subprocess.Popen(
            [path] + flags + ["about:blank"],
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=self._log,
            pass_fds=(3, 4),
            preexec_fn=lambda: _attach(commands_read, answers_written),
            start_new_session=True,
        )
        os.close(commands_read)
        os.close(answers_written)
        self._watcher = subprocess.Popen(
            [sys.executable, "-c", WATCHER, str(self.process.pid), self.profile],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._socket:
            # The tabs opened through a shared browser are closed by its server.
            self._socket.close()
            self._socket = None
            return
        if not self.process:
            return
        try:
            self.call("Browser.close")
        except BrowserError:
            pass
        try:
            os.close(self._commands)
        except OSError:
            pass
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        self._watcher.stdin.close()
        self._watcher.wait()
        self.process = None

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._answers, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._closed = True
                    self._arrived.notify_all()
                if self._on_message:
                    self._on_message(None)
                return
            pending += chunk
            while b"\0" in pending:
                message, pending = pending.split(b"\0", 1)
                message = json.loads(message)
                if self._on_message and message.get("id") not in self._mine:
                    self._on_message(message)
                    continue
                with self._lock:
                    if "id" in message:
                        self._replies[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._arrived.notify_all()

    def call(self, method, params=None, session=None):
        """Sends a command and waits for its result."""
        with self._lock:
            self._next += 1
            number = self._next
            self._mine.add(number)
        message = {"id": number, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.send(message)
        deadline = time.monotonic() + self.timeout
        with self._lock:
            while number not in self._replies:
                if self._closed:
                    raise BrowserError("the browser has gone" + self._last_words())
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BrowserError("no answer to " + method)
                self._arrived.wait(left)
            reply = self._replies.pop(number)
            self._mine.discard(number)
        if "error" in reply:
            raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def _last_words(self):
        log = getattr(self, "_log", None)
        if log is None:
            return ""
        log.seek(0)
        lines = [line.strip() for line in log.read().decode(errors="replace").splitlines() if line.strip()]
        # Where no user namespace can be made (a chroot, say), its sandbox
        # cannot start, which it explains at length.
        if any("No usable sandbox" in line for line in lines):
            return ": its sandbox needs user namespaces, which this machine does not allow"
        return ": " + lines[-1] if lines else ""

    def send(self, message):
        """Sends one message as it is."""
        data = json.dumps(message).encode() + b"\0"
        with self._lock:
            try:
                while data:
                    data = data[os.write(self._commands, data):]
            except OSError as error:
                raise BrowserError("the browser has gone (%s)%s" % (error.strerror, self._last_words()))

    def events(self):
        """The events that came since the last call, and forgets them."""
        with self._lock:
            events, self._events = self._events, []
        return events

    def wait_event(self, methods, session=None, match=None, timeout=None):
        """Waits for the first event of one of the methods (in the session, if
        given) whose params match; takes it from those events() returns, and
        gives back its method and params."""
        deadline = time.monotonic() + (timeout or self.timeout)
        with self._lock:
            while True:
                for index, event in enumerate(self._events):
                    params = event.get("params", {})
                    if (event.get("method") in methods and (session is None or event.get("sessionId") == session)
                            and (match is None or match(params))):
                        del self._events[index]
                        return event["method"], params
                if self._closed:
                    raise BrowserError("the browser has gone" + self._last_words())
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BrowserError("waited in vain for " + " or ".join(methods))
                self._arrived.wait(left)

    def open(self, url):
        """A new tab showing the url: a Tab."""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        tab = Tab(self, target, session)
        tab.call("Page.enable")
        tab.call("Runtime.enable")
        tab.call("Network.enable")
        tab.call("Page.navigate", {"url": url})
        return tab


def _attach(commands_read, answers_written):
    # Out of the way first, so that neither is overwritten by the other.
    commands = fcntl.fcntl(commands_read, fcntl.F_DUPFD, 10)
    answers = fcntl.fcntl(answers_written, fcntl.F_DUPFD, 10)
    os.dup2(commands, 3)
    os.dup2(answers, 4)


class Tab:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, params=None):
        return self.browser.call(method, params, self.session)

    def close(self):
        self.browser.call("Target.closeTarget", {"targetId": self.target})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page; raises on an exception."""
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise BrowserError("in the page: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20.0):
        """Waits until the expression is true in the page; its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except BrowserError:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError("waited in vain for " + expression)
            time.sleep(0.01)

    def key(self, key, code, keycode, text="", modifiers=0):
        """One key pressed and let go, as a keyboard does it."""
        down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": keycode, "modifiers": modifiers}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                              "windowsVirtualKeyCode": keycode, "modifiers": modifiers})

    def type(self, text):
        """Types the text as a pupil does: each character a key, each line end Enter."""
        for ch in text:
            if ch == "\n":
                self.key("Enter", "Enter", 13, "\r")
            elif ch == "\b":
                self.key("Backspace", "Backspace", 8)
            else:
                self.key(ch, "", ord(ch.upper()) if ch.isalnum() and ch.isascii() else 0, ch)

    def ctrl(self, letter):
        """Ctrl with a letter."""
        self.key(letter, "Key" + letter.upper(), ord(letter.upper()), modifiers=2)
