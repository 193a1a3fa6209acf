#pragma once

#include <stdexcept>
#include <string>

// A failure that ends a calculation run at once: a field text that is not a number or an
// arithmetic fault. message() is the message the user is shown, whole: what() gives the same
// bytes but ends at the first NUL, which a field text may hold.
class CalcError : public std::runtime_error {
 public:
  enum class Kind { Conversion, DivisionByZero, InvalidOperation, Overflow };

  CalcError(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind), message_(message) {}
  Kind kind() const noexcept { return kind_; }
  const std::string& message() const noexcept { return message_; }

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
  std::string message_;
};
