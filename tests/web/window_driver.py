"""Drives a windowed program's page in headless Chromium, offline: real
clicks and keys through the browser's input, and what the page shows read
back: the display, the message boxes, the menu, the pictures on the screen.
Every wait is for a state the page reports, bounded in time."""

import atexit
import http.server
import os
import shutil
import struct
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM_FLAGS = ("--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking "
                  "--disable-component-update --disable-sync").split()
CHROMEDRIVER = "/usr/bin/chromedriver"


def browser_missing():
    """Why no browser can be driven here, or None."""
    if not shutil.which("chromium"):
        return "chromium is not installed"
    if not os.path.exists(CHROMEDRIVER):
        return "chromium-driver is not installed"
    return None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Folder:
    """A copy of the built pages in a folder of its own, served over
    loopback with no special headers, and the requests that reached it."""

    def __init__(self, bin_dir):
        self.path = tempfile.mkdtemp(prefix="web-window-")
        shutil.copytree(bin_dir, self.path, dirs_exist_ok=True)
        self.requests = []
        folder = self

        class Handler(QuietHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder.path, **kwargs)

            def do_GET(self):
                folder.requests.append(self.path)
                super().do_GET()

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, page):
        return "http://127.0.0.1:%d/%s" % (self.server.server_port, page)

    def file_url(self, page):
        return "file://" + os.path.join(self.path, page)

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.path, ignore_errors=True)


def decode_png(data):
    """An 8-bit RGB or RGBA PNG as (width, height, rows of (r, g, b))."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def read_bmp(path):
    """A 24-bit uncompressed Windows bitmap as rows of (r, g, b), top first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack("<I", data[10:14])
    width, height = struct.unpack("<ii", data[18:26])
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        line = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
    return rows[::-1] if height > 0 else rows


class Browser:
    """A headless Chromium in a fresh profile, for one language; started once
    and kept for every page in that language, ended with the process."""

    started = {}

    @classmethod
    def driver(cls, lang):
        if lang not in cls.started:
            cls.started[lang] = cls(lang)
        return cls.started[lang].webdriver

    def __init__(self, lang):
        self.profile = tempfile.mkdtemp(prefix="web-window-profile-")
        options = webdriver.ChromeOptions()
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        # The sandbox needs a user who is not root.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_argument("--user-data-dir=" + self.profile)
        options.add_argument("--lang=" + lang)
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        self.webdriver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        atexit.register(self.close)

    def close(self):
        try:
            self.webdriver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One program's page, in the browser of its language."""

    def __init__(self, bin_dir, program, lang="pl-PL", dpr=1, size=(800, 600), over="http", prepare=None):
        self.folder = Folder(bin_dir)
        if prepare:
            prepare(self.folder.path)
        self.driver = Browser.driver(lang)
        # The viewport and its density, as a phone's or a dense screen's.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": size[0], "height": size[1], "deviceScaleFactor": dpr, "mobile": False})
        self.dpr = dpr
        url = self.folder.url if over == "http" else self.folder.file_url
        self.driver.get(url(program + ".html"))
        self.settle()

    def close(self):
        try:
            self.driver.get("about:blank")
        finally:
            self.folder.close()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    # --- waiting for the page ---

    def state(self):
        return self.js("return typeof VclPage == 'object' ? VclPage.state() : 'loading'")

    def settle(self, seconds=20):
        """Waits until the program waits: for an event, a box's or a menu's
        answer, or nothing more once it has ended."""
        deadline = time.monotonic() + seconds
        while True:
            state = self.state()
            if state in ("idle", "modal", "ended"):
                return state
            if time.monotonic() > deadline:
                raise AssertionError("the page is still %s after %d s" % (state, seconds))
            time.sleep(0.005)

    # --- what the page shows ---

    def element(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, '.vcl-window [data-name="%s"]' % name)

    def display(self, name="wynik"):
        return self.element(name).get_attribute("value")

    def box(self):
        """The open message box as (text, caption, stop icon), or None."""
        return self.js("""
            var box = document.querySelector('.vcl-box');
            return box && [box.querySelector('.vcl-box-text').textContent,
                           box.querySelector('.vcl-caption').textContent, !!box.querySelector('.vcl-stop')];""")

    def menu(self):
        """The open pop-up menu's lines, "-" for a divider; None when closed."""
        return self.js("""
            var menu = document.querySelector('.vcl-menu');
            return menu && Array.prototype.map.call(menu.children, function (line) {
                return line.getAttribute('role') == 'separator' ? '-' : line.textContent; });""")

    def focused(self):
        """The name of the control that has the focus, or the role or class of what has it."""
        return self.js("""
            var e = document.activeElement;
            return e.dataset && e.dataset.name || e.getAttribute('role') || e.className;""")

    def ended(self):
        return self.js("var e = document.getElementById('vcl-end'); return e && !e.hidden ? e.querySelector('p').textContent : null")

    def window_shown(self):
        return self.js("return !!document.querySelector('#vcl-screen .vcl-window')")

    def rect(self, name=None):
        """An element's box in CSS pixels of the viewport; the window's client area without a name."""
        selector = '.vcl-window [data-name="%s"]' % name if name else ".vcl-window .vcl-client"
        return self.js("var r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];", selector)

    def cursor_at(self, x, y):
        """The pointer's shape over a point of the client area (design pixels)."""
        return self.js("""
            var c = document.querySelector('.vcl-window .vcl-client').getBoundingClientRect();
            var e = document.elementFromPoint(c.left + arguments[0], c.top + arguments[1]);
            return getComputedStyle(e).cursor;""", x, y)

    def screenshot(self):
        return decode_png(self.driver.get_screenshot_as_png())

    # --- acting on it as a user does ---

    def click_at(self, x, y, button="left"):
        """A real click at a point of the client area (design pixels)."""
        client = self.driver.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-client")
        # The window may be scaled down to fit: the offset is from the centre, in the viewport's pixels.
        width, height, scale = self.js("""
            var c = arguments[0], r = c.getBoundingClientRect();
            return [r.width, r.height, r.width / c.offsetWidth];""", client)
        actions = ActionChains(self.driver).move_to_element_with_offset(client, int(x * scale - width / 2),
                                                                         int(y * scale - height / 2))
        (actions.context_click() if button == "right" else actions.click()).perform()
        return self.settle()

    def click(self, name, button="left"):
        """A real click at the centre of a control."""
        x, y = self.js("""
            var e = document.querySelector('.vcl-window [data-name="' + arguments[0] + '"]');
            return [e.offsetLeft + e.offsetWidth / 2, e.offsetTop + e.offsetHeight / 2];""", name)
        return self.click_at(x, y, button)

    def long_press(self, x, y, seconds=0.8):
        """A finger held on a point of the client area (design pixels) of a touch screen."""
        left, top, _, _ = self.rect()
        point = [{"x": left + x, "y": top + y}]
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(seconds)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return self.settle()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
        return self.settle()

    def press(self, *keys):
        """Keys held together, such as Shift and F10."""
        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain.key_up(key)
        chain.perform()
        return self.settle()

    def answer(self, key=Keys.ENTER):
        """Closes the open box with a key, or with its OK button (key None)."""
        if key is None:
            self.driver.find_element(By.CSS_SELECTOR, ".vcl-box .vcl-ok").click()
            return self.settle()
        return self.keys(key)

    def choose(self, caption):
        """Clicks the open menu's line."""
        for line in self.driver.find_elements(By.CSS_SELECTOR, ".vcl-menu [role=menuitem]"):
            if line.text == caption:
                ActionChains(self.driver).move_to_element(line).click().perform()
                return self.settle()
        raise AssertionError("no menu line %r in %r" % (caption, self.menu()))


    def press_and_release(self, press, release):
        """The left button pressed at one point of the client area and released at another."""
        client = self.driver.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-client")
        left, top, width, height = self.rect()
        chain = ActionChains(self.driver)
        chain.move_to_element_with_offset(client, int(press[0] - width / 2), int(press[1] - height / 2)).click_and_hold()
        chain.move_to_element_with_offset(client, int(release[0] - width / 2), int(release[1] - height / 2)).release()
        chain.perform()
        return self.settle()


    def click_key(self, caption):
        """A click on the window's key with that caption."""
        name = self.js("""
            var keys = document.querySelectorAll('.vcl-window .vcl-client button');
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].textContent == arguments[0])
                    return keys[i].dataset.name;
            return null;""", caption)
        if not name:
            raise AssertionError("no key %r" % caption)
        return self.click(name)


    def shows(self, name, pictures):
        """Which of the pictures (name: rows of pixels) the image control shows,
        read from its canvas on a grid of points; None for none of them."""
        size = self.js("return document.querySelector('.vcl-window [data-name=\"' + arguments[0] + '\"]').offsetWidth", name)
        samples = self.js("""
            var canvas = document.querySelector('.vcl-window [data-name="' + arguments[0] + '"]');
            var f = canvas.width / arguments[1], ctx = canvas.getContext('2d'), out = [];
            for (var y = 1; y < arguments[1]; y += 3)
                for (var x = 1; x < arguments[1]; x += 3) {
                    var d = ctx.getImageData(Math.floor(x * f), Math.floor(y * f), 1, 1).data;
                    out.push([x, y, d[0], d[1], d[2], d[3]]);
                }
            return out;""", name, size)
        for picture, rows in pictures.items():
            if len(rows) == size and all(tuple(rows[y][x]) == (r, g, b) and a == 255 for x, y, r, g, b, a in samples):
                return picture
        return None


__all__ = ["Browser", "Page", "Keys", "browser_missing", "read_bmp", "WebDriverException"]
