#include "backend/web/settings_document.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace web {

namespace {

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";
// JSON escapes every character below the space.
constexpr unsigned char kFirstPlainCharacter = 0x20;
constexpr int kHexDigitsInEscape = 4;
constexpr int kHexBase = 16;

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < kFirstPlainCharacter) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

struct TypedText {
  std::string_view type;
  std::string text;
};

TypedText typedText(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return {kIntType, std::to_string(*i)};
  if (const float* f = std::get_if<float>(&value)) return {kFloatType, fmt::format("{}", *f)};
  return {kStringType, std::get<std::string>(value)};
}

void appendUtf8(std::string& out, std::uint32_t code) {
  constexpr std::uint32_t kOneByte = 0x80;
  constexpr std::uint32_t kTwoBytes = 0x800;
  constexpr std::uint32_t kThreeBytes = 0x10000;
  constexpr std::uint32_t kContinuation = 0x80;
  constexpr std::uint32_t kSixBits = 0x3f;
  auto put = [&out](std::uint32_t byte) { out += static_cast<char>(byte); };
  if (code < kOneByte) {
    put(code);
  } else if (code < kTwoBytes) {
    put(0xc0 | code >> 6);
    put(kContinuation | (code & kSixBits));
  } else if (code < kThreeBytes) {
    put(0xe0 | code >> 12);
    put(kContinuation | (code >> 6 & kSixBits));
    put(kContinuation | (code & kSixBits));
  } else {
    put(0xf0 | code >> 18);
    put(kContinuation | (code >> 12 & kSixBits));
    put(kContinuation | (code >> 6 & kSixBits));
    put(kContinuation | (code & kSixBits));
  }
}

// Reads the document's few shapes: an object of two-string arrays.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<SettingsDocument> document() {
    SettingsDocument document;
    if (!take('{')) return std::nullopt;
    if (take('}')) return finished(std::move(document));
    do {
      std::optional<std::string> key = string();
      if (!key || !take(':') || !take('[')) return std::nullopt;
      std::optional<std::string> type = string();
      if (!type || !take(',')) return std::nullopt;
      std::optional<std::string> text = string();
      if (!text || !take(']')) return std::nullopt;
      std::optional<SettingValue> value = valueOf(*type, *text);
      if (!value) return std::nullopt;
      // No store writes one; one written by hand reads as no value, as a NaN write leaves.
      if (!engine::isNotANumber(*value))
        document.insert_or_assign(std::move(*key), std::move(*value));
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return finished(std::move(document));
  }

 private:
  std::optional<SettingsDocument> finished(SettingsDocument document) {
    skipSpace();
    if (at_ != text_.size()) return std::nullopt;
    return document;
  }

  static std::optional<SettingValue> valueOf(std::string_view type, const std::string& text) {
    if (type == kStringType) return SettingValue(text);
    if (type == kIntType) {
      int value = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return SettingValue(value);
    }
    if (type == kFloatType && !text.empty()) {
      // strtof, not from_chars: the browser's standard library has no floating from_chars.
      char* end = nullptr;
      float value = std::strtof(text.c_str(), &end);
      if (end != text.c_str() + text.size()) return std::nullopt;
      return SettingValue(value);
    }
    return std::nullopt;
  }

  void skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  bool take(char expected) {
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != expected) return false;
    ++at_;
    return true;
  }

  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < kFirstPlainCharacter) return std::nullopt;
      if (c != '\\') {
        out += c;
      } else if (!escape(out)) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  bool escape(std::string& out) {
    if (at_ >= text_.size()) return false;
    char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        return codePoint(out);
      default:
        return false;
    }
  }

  std::optional<std::uint32_t> hexUnit() {
    if (text_.size() - at_ < kHexDigitsInEscape) return std::nullopt;
    std::uint32_t unit = 0;
    const char* first = text_.data() + at_;
    auto [end, error] = std::from_chars(first, first + kHexDigitsInEscape, unit, kHexBase);
    if (error != std::errc() || end != first + kHexDigitsInEscape) return std::nullopt;
    at_ += kHexDigitsInEscape;
    return unit;
  }

  // A \u escape, joining a surrogate pair into one character.
  bool codePoint(std::string& out) {
    constexpr std::uint32_t kHighSurrogate = 0xd800;
    constexpr std::uint32_t kLowSurrogate = 0xdc00;
    constexpr std::uint32_t kSurrogateEnd = 0xe000;
    constexpr std::uint32_t kSupplementary = 0x10000;
    constexpr int kSurrogateBits = 10;
    std::optional<std::uint32_t> unit = hexUnit();
    if (!unit) return false;
    if (*unit >= kLowSurrogate && *unit < kSurrogateEnd) return false;
    if (*unit < kHighSurrogate || *unit >= kLowSurrogate) {
      appendUtf8(out, *unit);
      return true;
    }
    if (text_.substr(at_, 2) != "\\u") return false;
    at_ += 2;
    std::optional<std::uint32_t> low = hexUnit();
    if (!low || *low < kLowSurrogate || *low >= kSurrogateEnd) return false;
    appendUtf8(out, kSupplementary + ((*unit - kHighSurrogate) << kSurrogateBits) +
                        (*low - kLowSurrogate));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string encodeSettings(const SettingsDocument& document) {
  std::string out = "{";
  for (const auto& [key, value] : document) {
    if (out.size() > 1) out += ',';
    appendQuoted(out, key);
    TypedText typed = typedText(value);
    out += ":[";
    appendQuoted(out, typed.type);
    out += ',';
    appendQuoted(out, typed.text);
    out += ']';
  }
  out += '}';
  return out;
}

std::optional<SettingsDocument> decodeSettings(std::string_view text) {
  return Reader(text).document();
}

}  // namespace web
