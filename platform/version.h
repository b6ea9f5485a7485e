#pragma once
// The programs' version, as the about box and --version show it; the build
// reads it from here for the package.
namespace pirukan {

inline constexpr int version_major = 3, version_minor = 25, version_revision = 0;

}  // namespace pirukan
