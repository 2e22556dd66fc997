#pragma once
// Every person's name in the order the sorted person lists give them (by
// name, letter case aside for A-Z, then as stored): picking a group or saving
// a person then refills a list of many thousands of names without reading and
// sorting them all again. Whether the names stand for the file is for their
// owner to tell (KeptCopies).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::setup {

class PersonNames {
public:
    // Takes the names of a read of every person, in stored order.
    void take(std::vector<std::string> stored);

    // The names in list order.
    std::vector<std::string> names() const;
    // The same without the names exactly equal to one of `left`.
    std::vector<std::string> namesExcept(const std::vector<std::string>& left) const;

    // How a list showing `shown` becomes the names with one edit at most:
    // nothing to do, one entry to remove (at `index`), or one to add (`name`,
    // which a sorted list puts at `index`). nullopt when more differs: the
    // list is then filled afresh.
    struct Edit {
        enum Kind { None, Remove, Add } kind = None;
        std::size_t index = 0;
        std::string name;
    };
    std::optional<Edit> editFrom(const std::vector<std::string>& shown) const;

    // One person's change, as stored: a new person (stored after every
    // other), a rename, a removal. Renamed and removed are false, changing
    // nothing, when the name is not there exactly once (another person of
    // the same name): which one changed cannot be told.
    void added(const std::string& name);
    bool renamed(const std::string& before, const std::string& after);
    bool removed(const std::string& name);

private:
    std::string_view at(std::size_t i) const;
    std::size_t exactly(const std::string& name) const;  // index of the one entry, or npos
    void insert(const std::string& name, std::uint32_t key);
    void erase(std::size_t i);

    // The names one after another (many thousands of short names take far
    // less room so than as strings), where each ends, and each one's place
    // in stored order.
    std::string text_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint32_t> keys_;
    std::uint32_t nextKey_ = 0;
};

}  // namespace tv::setup
