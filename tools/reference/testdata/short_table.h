/* Sizes kShortTable at four elements; its initialiser gives three, so the last is zero-filled. */
constexpr int kShortCount = 3;
