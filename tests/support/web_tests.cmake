# The site of the browser build's programs, and the tests of their pages in
# headless Chromium (tests/web/), from the Linux build. They are there when
# the build is told where the browser build's programs are:
#   cmake -S . -B build -DWEB_BIN=<absolute path of build-web/bin>
# The site is made in WEB_SITE (packaging/web). A test in the browser runs
# its command through WITH_BROWSER, which skips it, with the reason, on a
# machine where no headless Chromium can run.
set(WEB_BIN "" CACHE PATH "The browser build's bin folder, whose programs the site holds")
set(WEB_SITE ${CMAKE_BINARY_DIR}/web/teaching-programs)
set(WITH_BROWSER ${PROJECT_SOURCE_DIR}/tests/web/with_browser)
set(CONSOLE_PAGE ${PROJECT_SOURCE_DIR}/tests/web/console_page)
