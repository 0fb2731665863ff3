/*
 * Starts a Chromium process, talks to it over two pipes and turns test actions such as drags, key
 * presses and screenshots into protocol commands. The constructor forks the browser, attaches to a
 * page and keeps that session's id, which page() adds to its commands. Each command goes through
 * call(), which writes it and blocks in waitFor() until the answer with the same id arrives. Both
 * waiting methods read through readMessage(), which cuts the byte stream kept in pending_ into
 * messages, and they queue unrelated events in events_. Failures to write, read or get an answer
 * in time surface as BrowserError.
 */
#include "headless_browser.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef VEK2_CHROMIUM
// A build may define its own path; the bare name is looked up in PATH by execvp.
#define VEK2_CHROMIUM "chromium"
#endif

namespace vek2::test {

namespace {

// Every answer of the browser comes well within this; a page that hangs
// fails the test instead of stopping the suite.
constexpr std::chrono::seconds kAnswerLimit{30};

// Each character adds six bits, and a byte is taken out as soon as eight are waiting. For "TQ==",
// T is 19 and Q is 16, so value is 19 * 64 + 16 = 1232 with 12 bits; 1232 >> 4 = 77 gives "M", and
// the 4 bits left over are dropped.
std::string base64Decoded(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char ch : text) {
        const std::size_t digit = alphabet.find(ch);
        if (digit == std::string::npos)
            continue; // padding
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFFu);
        }
    }
    return out;
}

} // namespace

HeadlessBrowser::HeadlessBrowser(const std::string& profile) : log_(profile + "/browser.log") {
    int commands[2];
    int answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw BrowserError("no pipe for the browser");
    std::vector<std::string> args = {VEK2_CHROMIUM,
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--disable-extensions",
                                     "--hide-scrollbars",
                                     "--window-size=1000,900",
                                     "--user-data-dir=" + profile,
                                     "--remote-debugging-pipe"};
    // The browser's sandbox refuses to start as root; a user keeps it.
    if (geteuid() == 0)
        args.push_back("--no-sandbox");
    args.push_back("about:blank");
    // argv points into the strings of args, so args must not change from here until execvp.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0)
        throw BrowserError("fork failed");
    if (pid_ == 0) {
        // The protocol's descriptors: 3 reads commands, 4 writes answers.
        const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        // The pipe's own descriptors may already be 3 or 4. A dup2 onto the same number does
        // nothing and would leave close-on-exec set, and one onto the other pipe end would
        // overwrite it. Copies numbered 10 or higher avoid both, and the results of dup2 stay open
        // across execvp.
        const int in = fcntl(commands[0], F_DUPFD_CLOEXEC, 10);
        const int out = fcntl(answers[1], F_DUPFD_CLOEXEC, 10);
        dup2(in, 3);
        dup2(out, 4);
        execvp(argv[0], argv.data());
        const char message[] = "cannot start chromium: is it installed (scripts/setup.sh)?\n";
        [[maybe_unused]] const ssize_t written = write(2, message, sizeof message - 1);
        // Reached when execvp fails. _exit skips the exit handlers and stream buffers copied from
        // the test process.
        _exit(127);
    }
    // The parent drops the browser's ends. While it held the answers' write end, read would never
    // report end of file after the browser had gone.
    close(commands[0]);
    close(answers[1]);
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];

    // No session exists yet, so these commands carry an empty one and address the browser itself.
    const nlohmann::json targets = call("Target.getTargets", {}, "");
    std::string target;
    for (const nlohmann::json& t : targets.at("targetInfos"))
        if (t.at("type") == "page")
            target = t.at("targetId");
    if (target.empty())
        target = call("Target.createTarget", {{"url", "about:blank"}}, "").at("targetId");
    // With flatten, the page's messages travel over this same pipe, told apart by a sessionId
    // field.
    session_ = call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}}, "")
                   .at("sessionId");
    // Without this the browser sends no Page events, and open() would wait for the load event
    // until its time ran out.
    page("Page.enable");
    page("Emulation.setDeviceMetricsOverride",
         {{"width", 1000}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

HeadlessBrowser::~HeadlessBrowser() {
    if (toBrowser_ >= 0) {
        try {
            call("Browser.close", {}, "");
        } catch (const BrowserError&) {
            // It is ended below all the same.
        }
        close(toBrowser_);
    }
    if (fromBrowser_ >= 0)
        close(fromBrowser_);
    if (pid_ > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        // WNOHANG returns 0 while the browser still runs. After ten seconds it is killed, and the
        // blocking waitpid then reaps it so that no zombie stays.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            // With no descriptors, poll is just a 20 ms sleep.
            poll(nullptr, 0, 20);
        }
    }
}

nlohmann::json HeadlessBrowser::call(const std::string& method, const nlohmann::json& params,
                                     const std::string& session) {
    const int id = nextId_++;
    nlohmann::json message = {{"id", id}, {"method", method}, {"params", params}};
    // An omitted params argument arrives as JSON null, while the protocol expects an object.
    if (params.is_null())
        message["params"] = nlohmann::json::object();
    if (!session.empty())
        message["sessionId"] = session;
    std::string text = message.dump();
    text += '\0';
    // A pipe may take only part of a long message, so writing resumes after the bytes already
    // accepted.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(toBrowser_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw BrowserError("the browser stopped reading commands (" + method + "); see " +
                               log_);
        done += static_cast<std::size_t>(n);
    }
    return waitFor(id);
}

// Events that arrive ahead of the answer are kept for waitForEvent(); answers with another id are
// dropped.
nlohmann::json HeadlessBrowser::waitFor(int id) {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
    for (;;) {
        nlohmann::json message = readMessage(deadline);
        if (message.contains("id") && message.at("id") == id) {
            if (message.contains("error"))
                throw BrowserError("the browser refused a command: " + message.at("error").dump());
            return message.value("result", nlohmann::json::object());
        }
        if (message.contains("method"))
            events_.push_back(std::move(message));
    }
}

// Looks first among events queued while a command was waiting, oldest first, because the event may
// have come before that command's answer. Other events read here are queued in turn.
nlohmann::json HeadlessBrowser::waitForEvent(const std::string& method) {
    for (auto it = events_.begin(); it != events_.end(); ++it)
        if (it->at("method") == method) {
            nlohmann::json event = *it;
            events_.erase(it);
            return event;
        }
    const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
    for (;;) {
        nlohmann::json message = readMessage(deadline);
        if (message.contains("method") && message.at("method") == method)
            return message;
        if (message.contains("method"))
            events_.push_back(std::move(message));
    }
}

nlohmann::json HeadlessBrowser::readMessage(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // One read may bring several messages or a fraction of one. Whole messages already in
        // pending_ are handed out before the deadline is checked.
        const std::size_t end = pending_.find('\0');
        if (end != std::string::npos) {
            std::string text = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return nlohmann::json::parse(text);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw BrowserError("the browser did not answer in time; see " + log_);
        pollfd p{fromBrowser_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A timeout returns to the top, where the deadline check throws.
        if (ready <= 0)
            continue;
        char buffer[65536];
        const ssize_t n = read(fromBrowser_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw BrowserError("the browser closed its pipe; see " + log_);
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

nlohmann::json HeadlessBrowser::page(const std::string& method, const nlohmann::json& params) {
    return call(method, params, session_);
}

void HeadlessBrowser::open(const std::string& path) {
    events_.clear();
    page("Page.navigate", {{"url", "file://" + path}});
    waitForEvent("Page.loadEventFired");
}

nlohmann::json HeadlessBrowser::evaluate(const std::string& expression) {
    const nlohmann::json result =
        page("Runtime.evaluate",
             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    if (result.contains("exceptionDetails"))
        throw BrowserError("the page threw: " + result.at("exceptionDetails").dump());
    // An expression that yields undefined has no "value", and the caller gets JSON null.
    return result.at("result").value("value", nlohmann::json());
}

// buttons is the mask of buttons held once the event has happened: 1 for left, 2 for right, 0 on
// release.
void HeadlessBrowser::mouse(const std::string& type, double x, double y, const std::string& button,
                            int buttons) {
    page("Input.dispatchMouseEvent", {{"type", type},
                                      {"x", x},
                                      {"y", y},
                                      {"button", button},
                                      {"buttons", buttons},
                                      {"clickCount", type == "mouseMoved" ? 0 : 1}});
}

void HeadlessBrowser::drag(double x0, double y0, double x1, double y1, const std::string& button) {
    const int held = button == "right" ? 2 : 1;
    mouse("mouseMoved", x0, y0, "none", 0);
    mouse("mousePressed", x0, y0, button, held);
    // Through the middle, as a hand moves, then onto the end.
    mouse("mouseMoved", (x0 + x1) / 2, (y0 + y1) / 2, button, held);
    mouse("mouseMoved", x1, y1, button, held);
    mouse("mouseReleased", x1, y1, button, 0);
}

// A drag of no length: press, two moves on the spot, release.
void HeadlessBrowser::click(double x, double y, const std::string& button) {
    drag(x, y, x, y, button);
}

void HeadlessBrowser::touchDrag(double x0, double y0, double x1, double y1) {
    // The same id in each event makes them one finger; the empty list at touchEnd says that none
    // is left down.
    const auto point = [](double x, double y) {
        return nlohmann::json::array({{{"x", x}, {"y", y}, {"id", 1}}});
    };
    page("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", point(x0, y0)}});
    page("Input.dispatchTouchEvent",
         {{"type", "touchMove"}, {"touchPoints", point((x0 + x1) / 2, (y0 + y1) / 2)}});
    page("Input.dispatchTouchEvent", {{"type", "touchMove"}, {"touchPoints", point(x1, y1)}});
    page("Input.dispatchTouchEvent",
         {{"type", "touchEnd"}, {"touchPoints", nlohmann::json::array()}});
}

void HeadlessBrowser::controlKey(const std::string& key, const std::string& code, int keyCode) {
    constexpr int kControl = 2; // the protocol's modifier bit
    for (const char* type : {"keyDown", "keyUp"})
        page("Input.dispatchKeyEvent", {{"type", type},
                                        {"key", key},
                                        {"code", code},
                                        {"modifiers", kControl},
                                        {"windowsVirtualKeyCode", keyCode}});
}

std::string HeadlessBrowser::screenshot() {
    return base64Decoded(page("Page.captureScreenshot", {{"format", "png"}}).at("data"));
}

} // namespace vek2::test
