#pragma once
// ContentReader: a checked walk through one parsed content file. Each step knows the path of
// the field it stands on ("terrain[12].x"), and every check that fails throws a Problem
// naming that field. The loaders catch it and turn it into their one error line; a Problem
// never leaves a loader.
#include <engine/math.h>

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "state/content_result.h"

class ContentReader {
 public:
  /// What a failed check throws: the field's path and what is wrong with it.
  struct Problem {
    std::string field;
    std::string message;
  };

  /// A reader on `node`, whose path in the file is `path` ("" for the whole file).
  explicit ContentReader(const nlohmann::json& node, std::string path = "");

  /// Runs `read(ContentReader)` on a parsed file; a Problem becomes the error line
  /// "<file>: <field>: <message>".
  template <class T, class Fn>
  static ContentResult<T> read(const std::string& file, const nlohmann::json& doc, Fn&& read) {
    try {
      return ContentResult<T>::success(read(ContentReader(doc)));
    } catch (const Problem& p) {
      return ContentResult<T>::failure(error_line(file, p.field, p.message));
    }
  }
  /// "<file>: <field>: <message>" (the field part is left out when empty).
  static std::string error_line(const std::string& file, const std::string& field,
                                const std::string& message);

  /// The field's path in the file, "(top level)" for the whole file.
  std::string path() const;
  const nlohmann::json& node() const { return node_; }
  /// Throws a Problem about this field.
  [[noreturn]] void fail(const std::string& message) const;

  // --- Objects ---
  /// The member `key`; throws "is missing" when absent (and "must be an object" when this
  /// node is not one).
  ContentReader field(std::string_view key) const;
  /// The member `key`, or nothing when absent.
  std::optional<ContentReader> optional_field(std::string_view key) const;
  /// Checks this is an object whose members are all among `allowed` (a misspelt optional
  /// field would otherwise be ignored without a word).
  void allow_only(std::initializer_list<std::string_view> allowed) const;

  // --- Lists ---
  /// Checks this is a list of `min` to `max` entries; returns its length.
  std::size_t list(std::size_t min, std::size_t max) const;
  /// Entry `i` of a list.
  ContentReader item(std::size_t i) const;

  // --- Values ---
  /// A number (whole or not) within [lo, hi].
  double number(double lo, double hi) const;
  float number_f(double lo, double hi) const { return static_cast<float>(number(lo, hi)); }
  /// A whole number within [lo, hi].
  long long integer(long long lo, long long hi) const;
  bool boolean() const;
  /// A string of at least `min_length` characters.
  std::string text(std::size_t min_length = 0) const;
  /// One of `options`; returns its index.
  int choice(std::initializer_list<std::string_view> options) const;
  /// An object {"x", "y"} of numbers within [-limit, limit].
  eng::Vec2 vec2(double limit) const;
  /// An object {"x", "y", "z"} of numbers within [-limit, limit].
  eng::Vec3 vec3(double limit) const;
  /// A colour written "#rrggbb".
  eng::Color color() const;

 private:
  const nlohmann::json& node_;
  std::string path_;
};
