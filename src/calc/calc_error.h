#pragma once

#include <stdexcept>
#include <string>

// A failure that ends a calculation run at once: a field text that is not a number or an
// arithmetic fault. what() is the message the user is shown.
class CalcError : public std::runtime_error {
 public:
  enum class Kind { Conversion, DivisionByZero, InvalidOperation, Overflow };

  CalcError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const noexcept { return kind_; }

  static CalcError DivisionByZero() {
    return {Kind::DivisionByZero, "Floating point division by zero"};
  }
  static CalcError InvalidOperation() {
    return {Kind::InvalidOperation, "Invalid floating point operation"};
  }
  static CalcError Overflow() { return {Kind::Overflow, "Floating point overflow"}; }
  static CalcError NotANumber(const std::string& text) {
    return {Kind::Conversion, "'" + text + "' is not a valid floating point value"};
  }

 private:
  Kind kind_;
};
