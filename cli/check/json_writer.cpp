/*
 * Builds JSON text directly by appending to strings, with no tree behind it. JsonObject collects
 * its members in body_ in the order of the calls: each add writes the name through key() and then
 * the value, and returns the object so that calls can be chained. Repeated names are not detected.
 */
#include "json_writer.h"

#include <cstdio>

namespace vek2 {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // Unsigned, because a negative char from a UTF-8 byte would pass the c < 0x20 test below and
    // be escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Items are joined as they are, so strings must already have gone through jsonString.
std::string jsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + items[i];
    return out + "]";
}

void JsonObject::key(const std::string& k) {
    // An empty body marks the first member, which takes no comma.
    if (!body_.empty())
        body_ += ", ";
    body_ += jsonString(k) + ": ";
}

JsonObject& JsonObject::add(const std::string& k, const std::string& value) {
    key(k);
    body_ += jsonString(value);
    return *this;
}

JsonObject& JsonObject::add(const std::string& k, long long value) {
    key(k);
    body_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::add(const std::string& k, bool value) {
    key(k);
    body_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::add(const std::string& k, double value, int decimals) {
    key(k);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    body_ += buf;
    return *this;
}

JsonObject& JsonObject::addNull(const std::string& k) {
    key(k);
    body_ += "null";
    return *this;
}

// The text goes in unquoted and unchecked, so it must be one complete JSON value, such as a
// jsonArray result.
JsonObject& JsonObject::addRaw(const std::string& k, const std::string& json) {
    key(k);
    body_ += json;
    return *this;
}

} // namespace vek2
