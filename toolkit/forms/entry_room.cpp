// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/entry_room.h"

#include <algorithm>
#include <limits>

#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/toolkit/failures/address_space.h"

namespace kalvadur::toolkit {

// Throws EOutOfMemory unless the address space has room for a fixed base plus a fixed amount for
// each character; a negative count is taken as 0.
void ensureRoomForEntry(qsizetype characters) {
    const auto count = static_cast<std::size_t>(std::max<qsizetype>(characters, 0));
    // Dividing the limit keeps the sum below from wrapping round to a small size.
    const bool representable =
        count <= (std::numeric_limits<std::size_t>::max() - entryRoomBase) / entryRoomPerCharacter;
    if (!representable || !addressSpaceHasRoom(entryRoomBase + count * entryRoomPerCharacter)) throw EOutOfMemory();
}

}  // namespace kalvadur::toolkit
