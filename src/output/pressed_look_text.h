#pragma once
#include "output/pressed_look.h"

#include <QString>

#include <optional>

namespace orvan {

// The look as the command line writes it: "kasure=40,tilt=-2,nijimi=20,seed=7".
// Keys in any order, each at most once, "mura" another name of "nijimi"; a key left out is
// off (seed 0; version the newest). kasure and nijimi are whole numbers 0 to 100, tilt degrees
// -5 to 5, seed 0 to 4294967295, version 1 to the newest (1 gives the pictures of the versions
// of the program before 2026-12). nullopt for anything else, with the reason in Japanese in
// *why.
std::optional<TPressedLook> ParsePressedLook(const QString& text, QString* why = nullptr);

}  // namespace orvan
