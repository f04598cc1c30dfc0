/*
 * Checks parsed JSON step by step while carrying the path of the current field. field and item
 * return a new reader one level down with a longer path, and the value methods test type, then
 * range, before handing anything back. Every failed check throws a Problem, which read turns into
 * an error line, so callers can use each result without testing it.
 */
#include "state/content_reader.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// %g keeps six significant digits, so a large bound reads in short form: 10000000 prints as 1e+07.
std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

const char* type_name(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "true/false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

std::string quoted_list(std::initializer_list<std::string_view> options) {
  std::string out;
  for (std::string_view o : options) {
    if (!out.empty()) out += ", ";
    out += '"';
    out += o;
    out += '"';
  }
  return out;
}

}  // namespace

// Only a reference to the node is kept, so the parsed document must outlive the readers made from
// it.
ContentReader::ContentReader(const nlohmann::json& node, std::string path)
    : node_(node), path_(std::move(path)) {}

std::string ContentReader::error_line(const std::string& file, const std::string& field,
                                      const std::string& message) {
  if (field.empty()) return file + ": " + message;
  return file + ": " + field + ": " + message;
}

std::string ContentReader::path() const { return path_.empty() ? "(top level)" : path_; }

void ContentReader::fail(const std::string& message) const { throw Problem{path(), message}; }

ContentReader ContentReader::field(std::string_view key) const {
  if (!node_.is_object()) fail(std::string("must be an object, not ") + type_name(node_));
  auto it = node_.find(key);
  std::string child = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  // Thrown directly because fail() would name the parent; the message should point at the absent
  // member, such as "riders[2].helmet".
  if (it == node_.end()) throw Problem{child, "is missing"};
  return ContentReader(*it, std::move(child));
}

std::optional<ContentReader> ContentReader::optional_field(std::string_view key) const {
  if (!node_.is_object()) fail(std::string("must be an object, not ") + type_name(node_));
  // Only an absent key counts as nothing. A member written as null still yields a reader, and the
  // value check that follows rejects it.
  if (node_.find(key) == node_.end()) return std::nullopt;
  return field(key);
}

void ContentReader::allow_only(std::initializer_list<std::string_view> allowed) const {
  if (!node_.is_object()) fail(std::string("must be an object, not ") + type_name(node_));
  for (auto it = node_.begin(); it != node_.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || it.key() == a;
    if (!known) {
      std::string child = path_.empty() ? it.key() : path_ + "." + it.key();
      throw Problem{child, "unknown field (expected one of " + quoted_list(allowed) + ")"};
    }
  }
}

std::size_t ContentReader::list(std::size_t min, std::size_t max) const {
  if (!node_.is_array()) fail(std::string("must be a list, not ") + type_name(node_));
  std::size_t n = node_.size();
  if (n < min || n > max) {
    if (min == max)
      fail("must hold exactly " + std::to_string(min) + " entries, not " + std::to_string(n));
    fail("must hold " + std::to_string(min) + " to " + std::to_string(max) + " entries, not " +
         std::to_string(n));
  }
  return n;
}

// The caller checks the length with list() first: at() throws the JSON library's own exception
// past the end, and read catches only Problem.
ContentReader ContentReader::item(std::size_t i) const {
  return ContentReader(node_.at(i), path_ + "[" + std::to_string(i) + "]");
}

double ContentReader::number(double lo, double hi) const {
  if (!node_.is_number()) fail(std::string("must be a number, not ") + type_name(node_));
  double v = node_.get<double>();
  // NaN compares false with both bounds, so the range test alone would let it through.
  if (!std::isfinite(v) || v < lo || v > hi)
    fail("must be between " + format_number(lo) + " and " + format_number(hi) + " (is " +
         format_number(v) + ")");
  return v;
}

long long ContentReader::integer(long long lo, long long hi) const {
  if (!node_.is_number()) fail(std::string("must be a whole number, not ") + type_name(node_));
  // A number written with a fraction part is accepted when that part is zero: 3.0 passes and 3.5
  // fails.
  if (!node_.is_number_integer()) {
    double v = node_.get<double>();
    if (v != std::floor(v)) fail("must be a whole number (is " + format_number(v) + ")");
  }
  // The range is tested as a double, before the cast, so a huge value such as 1e30 is refused
  // instead of overflowing long long.
  double v = node_.get<double>();
  if (v < static_cast<double>(lo) || v > static_cast<double>(hi))
    fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + " (is " +
         format_number(v) + ")");
  return static_cast<long long>(v);
}

bool ContentReader::boolean() const {
  if (!node_.is_boolean()) fail(std::string("must be true or false, not ") + type_name(node_));
  return node_.get<bool>();
}

std::string ContentReader::text(std::size_t min_length) const {
  if (!node_.is_string()) fail(std::string("must be a string, not ") + type_name(node_));
  std::string s = node_.get<std::string>();
  if (s.size() < min_length) fail(min_length == 1 ? "must not be empty" : "is too short");
  return s;
}

// Matches the exact text, case included, and returns its zero-based place in options, so callers
// that cast the result depend on the order they pass.
int ContentReader::choice(std::initializer_list<std::string_view> options) const {
  if (!node_.is_string())
    fail("must be one of " + quoted_list(options) + ", not " + type_name(node_));
  const std::string& s = node_.get_ref<const std::string&>();
  int i = 0;
  for (std::string_view o : options) {
    if (s == o) return i;
    ++i;
  }
  // fail never returns, which is why no return statement follows.
  fail("must be one of " + quoted_list(options) + " (is \"" + s + "\")");
}

eng::Vec2 ContentReader::vec2(double limit) const {
  allow_only({"x", "y"});
  // Braced initializers run left to right, so with both members wrong the error names x.
  return {field("x").number_f(-limit, limit), field("y").number_f(-limit, limit)};
}

eng::Vec3 ContentReader::vec3(double limit) const {
  allow_only({"x", "y", "z"});
  return {field("x").number_f(-limit, limit), field("y").number_f(-limit, limit),
          field("z").number_f(-limit, limit)};
}

eng::Color ContentReader::color() const {
  std::string s = text();
  bool ok = s.size() == 7 && s[0] == '#';
  // Each digit is checked first because stoul would skip leading spaces and stop quietly at a bad
  // character. The cast matters too: isxdigit is undefined for negative char values.
  for (std::size_t i = 1; ok && i < s.size(); ++i)
    ok = std::isxdigit(static_cast<unsigned char>(s[i]));
  if (!ok) fail("must be a colour written \"#rrggbb\" (is \"" + s + "\")");
  // "#ff8000" loses its "#", and "ff8000" read in base 16 gives 0xff8000.
  return eng::Color::hex(static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16)));
}
