#pragma once
// A run-time failure of a platform service: a number and a description, as
// the windows show them ("Error" boxes carry the description) or act on the
// number (3200: the delete of a row that related rows still name).
#include <stdexcept>
#include <string>

namespace tv {

class Failure : public std::runtime_error {
public:
    Failure(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int number() const noexcept { return number_; }
    std::string description() const { return what(); }

private:
    int number_;
};

}  // namespace tv
