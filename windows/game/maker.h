// Who made the game, as the About message and the banner's tooltip show it.
#pragma once

namespace Maker {

inline constexpr char OwnerName[] = "A. N. Owner";
inline constexpr char Email[] = "hello@quinbel.example";
inline constexpr char Website[] = "www.quinbel.example";

} // namespace Maker
