#pragma once

#include <exception>
#include <stdexcept>
#include <string>

/// For a sum of mon below zero. The trade rules never throw it.
class NegativeMoneyValueException : public std::runtime_error {
public:
    static constexpr const char* DEFAULT_MESSAGE = "No Negative Money Value is Alowed";

    NegativeMoneyValueException() : std::runtime_error(DEFAULT_MESSAGE) {}
    NegativeMoneyValueException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException(std::move(innerException)) {}

    std::exception_ptr innerException;  // what led to it, if anything
};
