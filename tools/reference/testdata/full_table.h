/* Gives the last row number of kFullTable, which has one element more for row 0. */
constexpr int kFullCount = 3;
