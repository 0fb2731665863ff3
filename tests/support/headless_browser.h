#pragma once
// Debian's Chromium without a window, driven through its DevTools protocol
// over a pipe (--remote-debugging-pipe): every message is JSON ended by a
// NUL, commands go to the browser's descriptor 3 and answers and events come
// from its descriptor 4. One page is open, 1000 x 900 CSS pixels at one
// device pixel per CSS pixel.
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace vek2::test {

class BrowserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessBrowser {
public:
    // Starts the browser with a new empty profile in `profile` (a folder
    // that exists). Throws BrowserError when it cannot be started.
    explicit HeadlessBrowser(const std::string& profile);
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // A command to the page; its "result". Throws BrowserError for an
    // error answer or when no answer comes within the time limit.
    nlohmann::json page(const std::string& method, const nlohmann::json& params = {});

    // Opens the file and waits until it has loaded.
    void open(const std::string& path);

    // The value of a JavaScript expression in the page (awaited when it is a
    // promise). Throws BrowserError when it throws.
    nlohmann::json evaluate(const std::string& expression);

    // Mouse events as a user makes them: a press, moves with the button
    // held, a release. button: "left" or "right".
    void drag(double x0, double y0, double x1, double y1, const std::string& button = "left");
    void click(double x, double y, const std::string& button = "left");
    // One finger put down, moved, lifted.
    void touchDrag(double x0, double y0, double x1, double y1);
    // A key pressed with Ctrl (the key's text and DOM code, e.g. "z", "KeyZ").
    void controlKey(const std::string& key, const std::string& code, int keyCode);

    // The page as the screen shows it: PNG bytes.
    std::string screenshot();

    // Where the browser writes what it says (for a failure's message).
    std::string logPath() const { return log_; }

private:
    nlohmann::json call(const std::string& method, const nlohmann::json& params,
                        const std::string& session);
    nlohmann::json waitFor(int id);
    nlohmann::json waitForEvent(const std::string& method);
    nlohmann::json readMessage(std::chrono::steady_clock::time_point deadline);
    void mouse(const std::string& type, double x, double y, const std::string& button, int buttons);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    int nextId_ = 1;
    std::string session_;
    std::string pending_; // bytes read after the last whole message
    std::deque<nlohmann::json> events_;
    std::string log_;
};

} // namespace vek2::test
