/*
 * Collects keys and values as text in body_ and adds the braces only in str(), so an object can be
 * printed and still grow. Calls to add() can be chained.
 */
#pragma once
// A minimal writer of one-line JSON objects for the checker's output.
#include <string>
#include <vector>

namespace vek2 {

class JsonObject {
public:
    JsonObject& add(const std::string& key, const std::string& value);
    // Without this overload a string literal would convert to bool, a standard conversion that
    // beats the one to std::string.
    JsonObject& add(const std::string& key, const char* value) {
        return add(key, std::string(value));
    }
    JsonObject& add(const std::string& key, long long value);
    // An int converts equally well to long long and bool, so without this overload the call would
    // be ambiguous.
    JsonObject& add(const std::string& key, int value) {
        return add(key, static_cast<long long>(value));
    }
    JsonObject& add(const std::string& key, bool value);
    JsonObject& add(const std::string& key, double value, int decimals);
    JsonObject& addNull(const std::string& key);
    // Adds an already formatted JSON value.
    JsonObject& addRaw(const std::string& key, const std::string& json);
    std::string str() const { return "{" + body_ + "}"; }

private:
    void key(const std::string& k);
    std::string body_;
};

std::string jsonString(const std::string& text);
std::string jsonArray(const std::vector<std::string>& items);

} // namespace vek2
