/*
 * Walks the raw bytes as a state machine whose state outlives a call, so one scanner takes the
 * pieces of one file in their order. Text is skipped by jumping to the next '<', the bytes after
 * it choose the kind of markup, and the end of that markup leads back to text. A file is refused
 * for two things: first bytes that look like UTF-16, and a start tag with too many equals signs
 * outside quotes.
 */
#include "markup_scanner.h"

#include "formatted.h"
#include "translate.h"

#include <cstring>

namespace vek2 {

std::optional<std::string> MarkupScanner::scan(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size && state_ != State::Done; ++i) {
        const char c = data[i];
        switch (state_) {
        case State::Start: {
            // UTF-16 puts a zero byte beside every markup character, which a
            // byte scanner cannot follow; the format is UTF-8 anyway.
            const auto b = static_cast<unsigned char>(c);
            const auto next = i + 1 < size ? static_cast<unsigned char>(data[i + 1]) : 1;
            const auto markupStart = [](unsigned char x) {
                return x == '<' || x == ' ' || x == '\t' || x == '\r' || x == '\n';
            };
            if ((b == 0xfe && next == 0xff) || (b == 0xff && next == 0xfe) ||
                (b == 0 && markupStart(next)) || (next == 0 && markupStart(b)))
                return tr("это текст в кодировке UTF-16, а файл кроссворда пишется в UTF-8");
            state_ = State::Text;
            // Reads the same byte again as text. At the first byte i wraps below zero and the
            // loop's increment brings it back to 0, which unsigned arithmetic allows.
            --i;
            break;
        }
        case State::Text: {
            // Most of a file is the pixel text: jump to the next markup.
            const void* open = std::memchr(data + i, '<', size - i);
            if (!open) {
                // No markup in the rest of this piece: the loop ends here and the next piece goes
                // on as text.
                i = size - 1;
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(open) - data);
            state_ = State::Open;
            break;
        }
        case State::Open:
            if (c == '!') {
                state_ = State::Bang;
                bang_.clear();
            } else if (c == '?') {
                state_ = State::Pi;
            } else if (c == '/') {
                state_ = State::EndTag;
            } else {
                state_ = State::StartTag;
                quote_ = 0;
                attributes_ = 0;
                --i; // the byte may already end the tag
            }
            break;
        case State::Bang:
            // Bytes gather while they can still begin "--" or "[CDATA[". In "<!DOCTYPE" the D fits
            // neither, so it is read again as part of a declaration.
            bang_ += c;
            if (bang_ == "--") {
                state_ = State::Comment;
            } else if (bang_ == "[CDATA[") {
                state_ = State::Cdata;
            } else if (std::string("--").rfind(bang_, 0) != 0 &&
                       std::string("[CDATA[").rfind(bang_, 0) != 0) {
                state_ = State::Decl;
                quote_ = 0;
                --i;
            }
            break;
        case State::Comment:
            if (c == '>' && previous_[0] == '-' && previous_[1] == '-')
                state_ = State::Text;
            break;
        case State::Cdata:
            if (c == '>' && previous_[0] == ']' && previous_[1] == ']')
                state_ = State::Text;
            break;
        case State::Pi:
            if (c == '>' && previous_[1] == '?')
                state_ = State::Text;
            break;
        case State::Decl:
            if (quote_ != 0) {
                if (c == quote_)
                    quote_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '[') {
                // Done is final: this call and later ones return nothing.
                state_ = State::Done;
            } else if (c == '>') {
                state_ = State::Text;
            }
            break;
        case State::EndTag:
            if (c == '>')
                state_ = State::Text;
            break;
        case State::StartTag:
            // Inside quotes neither '=' nor '>' has a meaning, so a="x>y=z" counts as one
            // attribute and leaves the tag open.
            if (quote_ != 0) {
                if (c == quote_)
                    quote_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '=') {
                if (++attributes_ > kMaxAttributes)
                    return formatted(tr("в одном элементе больше %d атрибутов"),
                                     static_cast<int>(kMaxAttributes));
            } else if (c == '>') {
                state_ = State::Text;
            }
            break;
        case State::Done:
            break;
        }
        // Kept between calls, so an ending such as "-->" is recognised even when it is cut by the
        // border of two pieces.
        previous_[0] = previous_[1];
        previous_[1] = c;
    }
    return std::nullopt;
}

} // namespace vek2
