#pragma once
// Collects what the process writes to its standard error while it lives, for
// tests of messages that libraries below the program print there.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vek2 {

class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        char name[] = "/tmp/vek2-stderr-XXXXXX";
        const int fd = mkstemp(name);
        path_ = name;
        saved_ = dup(2);
        dup2(fd, 2);
        close(fd);
    }
    ~StderrCapture() {
        restore();
        std::remove(path_.c_str());
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written since the capture began; the capture ends here.
    std::string text() {
        restore();
        std::stringstream content;
        {
            std::ifstream in(path_);
            content << in.rdbuf();
        }
        std::remove(path_.c_str());
        return content.str();
    }

private:
    // The file goes once it has been read (text()) or when the capture ends.
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }

    std::string path_;
    int saved_ = -1;
};

} // namespace vek2
