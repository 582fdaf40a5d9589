/*
 * Writes a match record as lines of tab-separated text and reads such text back. The first line
 * names the format and its version, and each later line begins with its item, by which readLine
 * knows how many fields to expect and where they go. Keys and texts are escaped so that they
 * cannot hold a tab or a line end, and the step lengths of an input are packed into runs. Reading
 * stops at the first line that does not fit and gives its number and the reason in place of a
 * record.
 */
#include "app/records/record_file.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/record_pace.h"

namespace records {

namespace {

constexpr std::string_view kMagic = "farkle-record";
// The reader takes exactly this version, so raising it turns away the files written before.
constexpr int kFormatVersion = 1;
constexpr char kSeparator = '\t';
constexpr char kEscape = '%';
constexpr int kHexBase = 16;

// The order matters: a name's place is its InputKind less one, so "tap" stands for kind 1 and
// "back" for kind 5.
constexpr std::array kKindNames{"tap", "press", "slide", "type", "back"};
// A name's place is the value of its RecordStatus, so the two must keep the same order.
constexpr std::array kStatusNames{"open", "finished", "given-up"};

// Tabs, line ends and the escape itself would break a line into the wrong fields.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == kSeparator || c == '\n' || c == '\r' || c == kEscape) {
      // A tab becomes %09 and the escape itself %25. The cast keeps a byte above 127 from being
      // formatted as a negative number.
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    // Two digits must follow the escape: "%09" has a length of 3 and passes at i = 0, while "%0"
    // is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, kHexBase);
    // Both characters must be hexadecimal digits: "%4z" reads 4 but stops one character early.
    if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    // Skips the two digits; the loop's own step passes the escape.
    i += 2;
  }
  return out;
}

// The type word goes first, so that valueOf can give back the same alternative of the variant.
std::string valueFields(const engine::SettingValue& value) {
  if (const int* number = std::get_if<int>(&value)) return fmt::format("int\t{}", *number);
  if (const float* fraction = std::get_if<float>(&value))
    return fmt::format("float\t{}", *fraction);
  return "text\t" + escaped(std::get<std::string>(value));
}

// A run of 3 steps of 0.5 seconds is written as 3x0x1p-1, and blanks part the runs. The
// hexadecimal form loses no bits of the double.
std::string paceField(const std::vector<double>& pace) {
  std::string field;
  for (const engine::PaceRun& run : engine::runsOf(pace)) {
    field += fmt::format("{}{}x{:a}", field.empty() ? "" : " ", run.count, run.seconds);
  }
  return field;
}

// Empty fields are kept, and even an empty line gives one field, so readLine may take the first
// without asking. The views point into the line and hold only as long as its text does.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t tab = line.find(kSeparator);
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// The number must fill the whole text and fit the type: an empty text, "12 " and a value out of
// range are all refused.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// strtod reads the hexadecimal floats the file holds exactly; from_chars for floats is not in
// every standard library the game builds with.
std::optional<double> realNumber(std::string_view text) {
  // strtod needs a closing zero, which a view does not promise, hence the copy.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // strtod also reads infinities and NaN, which are refused here.
  if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<const char*, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return i;
  }
  return std::nullopt;
}

// An unknown type word and a text that does not read as its type both end in the empty answer.
std::optional<engine::SettingValue> valueOf(std::string_view type, std::string_view text) {
  if (type == "int") {
    if (auto number = wholeNumber<int>(text)) return *number;
  } else if (type == "float") {
    if (auto fraction = realNumber(text)) return static_cast<float>(*fraction);
  } else if (type == "text") {
    if (auto plain = unescaped(text)) return std::move(*plain);
  }
  return std::nullopt;
}

// The reverse of paceField; an empty field gives no runs.
std::optional<std::vector<double>> paceOf(std::string_view field) {
  std::vector<engine::PaceRun> runs;
  while (!field.empty()) {
    const std::size_t blank = field.find(' ');
    const std::string_view run = field.substr(0, blank);
    // The first x parts the count from the seconds, as the hexadecimal number has an x of its own:
    // 3x0x1p-1 splits into 3 and 0x1p-1.
    const std::size_t cross = run.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto count = wholeNumber<std::uint32_t>(run.substr(0, cross));
    const auto seconds = realNumber(run.substr(cross + 1));
    if (!count || *count == 0 || !seconds || *seconds < 0.0) return std::nullopt;
    runs.push_back({*count, *seconds});
    field = blank == std::string_view::npos ? std::string_view() : field.substr(blank + 1);
  }
  return engine::stepsOf(runs);
}

// Reads one line into the record; the reason when it is not a line of the format.
std::optional<std::string> readLine(const std::vector<std::string_view>& fields,
                                    engine::Record& record) {
  // Item and field count are tested together, so a known item with too few or too many fields is
  // reported as an unknown line.
  const std::string_view item = fields[0];
  if (item == "rules" && fields.size() == 2) {
    record.rules = std::string(fields[1]);
  } else if (item == "started" && fields.size() == 2) {
    auto text = unescaped(fields[1]);
    if (!text) return "a broken escape in the date";
    record.started = std::move(*text);
  } else if (item == "status" && fields.size() == 2) {
    auto status = indexOf(kStatusNames, fields[1]);
    if (!status) return fmt::format("unknown status {:?}", fields[1]);
    record.status = static_cast<engine::RecordStatus>(*status);
  } else if ((item == "setup" || item == "setting" || item == "outcome") && fields.size() == 4) {
    auto key = unescaped(fields[1]);
    auto value = valueOf(fields[2], fields[3]);
    if (!key || !value) return fmt::format("a {} value that does not read", item);
    // A reference, so that the value lands in the record's own list and not in a copy.
    auto& values = item == "setup"     ? record.setup
                   : item == "setting" ? record.settings
                                       : record.outcome;
    // Repeated keys are appended in the order of the file, whereas a repeated status, date or
    // rules line replaces the earlier one.
    values.push_back({std::move(*key), std::move(*value)});
  } else if (item == "input" && fields.size() == 6) {
    auto frame = wholeNumber<std::int64_t>(fields[1]);
    auto kind = indexOf(kKindNames, fields[2]);
    auto target = unescaped(fields[3]);
    auto value = unescaped(fields[4]);
    auto pace = paceOf(fields[5]);
    if (!frame || !kind || !target || !value || !pace) return "an input that does not read";
    // Adding one undoes the step down that writeRecordFile takes to find the name.
    record.inputs.push_back({*frame, static_cast<engine::InputKind>(*kind + 1), std::move(*target),
                             std::move(*value), std::move(*pace)});
  } else {
    return fmt::format("unknown line {:?}", item);
  }
  return std::nullopt;
}

}  // namespace

void writeRecordFile(const engine::Record& record, std::ostream& out) {
  out << kMagic << kSeparator << kFormatVersion << '\n';
  out << "rules\t" << record.rules << '\n';
  out << "started\t" << escaped(record.started) << '\n';
  out << "status\t" << kStatusNames[static_cast<std::size_t>(record.status)] << '\n';
  const auto writeValues = [&out](const char* item,
                                  const std::vector<engine::SettingWrite>& values) {
    for (const engine::SettingWrite& write : values) {
      out << item << kSeparator << escaped(write.key) << kSeparator << valueFields(write.value)
          << '\n';
    }
  };
  writeValues("setup", record.setup);
  writeValues("setting", record.settings);
  writeValues("outcome", record.outcome);
  for (const engine::RecordedInput& input : record.inputs) {
    // The kind must be 1 to 5 here, since it is lowered by one to index the names.
    out << fmt::format("input\t{}\t{}\t{}\t{}\t{}\n", input.frame,
                       kKindNames[static_cast<std::size_t>(input.kind) - 1], escaped(input.target),
                       escaped(input.value), paceField(input.pace));
  }
}

RecordFileRead readRecordFile(std::istream& in) {
  RecordFileRead read;
  std::string line;
  const std::string header = fmt::format("{}\t{}", kMagic, kFormatVersion);
  if (!std::getline(in, line) || line != header) {
    // Escaping the header makes its tab visible in the message, as %09.
    read.error = fmt::format("line 1: not a match record (it starts with \"{}\")", escaped(header));
    return read;
  }
  engine::Record record;
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    if (std::optional<std::string> why = readLine(fieldsOf(line), record)) {
      read.error = fmt::format("line {}: {}", number, *why);
      return read;
    }
  }
  // Filled only once the lines have all been read, so an error never comes with a half-read
  // record.
  read.record = std::move(record);
  return read;
}

}  // namespace records
