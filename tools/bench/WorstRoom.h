#pragma once

namespace simmer::bench {

/// In an open hall every fifth column is an aisle. In a shut one the aisles hold chairs too and a row of counters bars
/// the way, so every customer searches all tables every frame until giving up.
enum class Hall { Open, Shut };

/// Empties the restaurant on screen, gives it the largest size and fills it, taking the catalogue's objects of each
/// class in turn. It needs a dish, a door, a cash desk, a counter, a table and a chair; other classes may be absent.
void furnishWorstRoom(Hall hall);

} // namespace simmer::bench
