#pragma once
#include <QString>

#include <cstdint>
#include <span>

namespace orvan {

// Why bytes that should hold one design record (last.dat) are not a sound one: not the
// size of one record, a string longer than its field, a text or face name that is not
// Shift-JIS or holds control characters, no face at all, a boolean that is neither 0 nor
// 1, a colour with a high byte, or a field outside its range (the sliders' ranges follow
// the diameters). Empty when sound. Only what a record writer puts there is looked at:
// not the name, the thumbnail or padding. A sound record is loaded as it stands; an
// unsound one is damage, and loading it would show garbage rather than the user's design.
QString RecordFault(std::span<const std::uint8_t> bytes);

// The fault of a record file of size bytes that should hold exactly one record.
QString RecordSizeFault(std::int64_t size);

}  // namespace orvan
