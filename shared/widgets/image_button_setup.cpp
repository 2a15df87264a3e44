// The parts-list dialogs' image-button set-up.
#include "widgets/image_button_setup.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kImageMargin = 8;
constexpr int kTextGap = -4;
constexpr COLORREF kHoverBlue = 0xFF0000;

}  // namespace

void SetUpImageButton(CImgButton& button, UINT iconId) {
    button.SetIconFromResource(iconId, kIconSize, kIconSize);
    button.SetImageMargin(kImageMargin);
    button.SetTextGap(kTextGap);
    button.SetHoverTextColor(kHoverBlue);
}
