#pragma once
// The names the modem tab's port and handshaking combos show for the items
// of modem.cfg: the load shows an item by its name, Apply stores a name's
// item ("Com 1" is "1", "No handshaking" is "0").
#include <array>

namespace tv::setup {

inline constexpr std::array<const char*, 4> kPortNames{"Com 1", "Com 2", "Com 3", "Com 4"};
inline constexpr std::array<const char*, 4> kHandshakingNames{"No handshaking", "XOn/XOff", "RTS/CTS", "RTS/XOn/XOff"};

}  // namespace tv::setup
