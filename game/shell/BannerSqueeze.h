#pragma once
// Room for the ad banner at the top of a screen: the screen layer, anchored
// at the middle of its bottom edge, is scaled down vertically by the
// banner's share of the frame height. GameApp::GetBannerHeight(layer) asks
// this with the layer's vertical scale, BrixelBridge::Get_Banner_Height()
// and Device_Resosultion_Height, then sets the anchor (0.5, 0) and the scale.
#include <optional>

namespace game {

// Nothing when the layer is to be left alone: its vertical scale is not
// exactly 1 (squeezed already, or by the wide layout). Otherwise the new
// vertical scale. The banner is taken as at most a quarter of the frame, so
// that a wrong answer cannot crush the screen; an unknown frame height
// (0 or less) leaves the scale at 1.
std::optional<float> BannerSqueezeScaleY(float currentScaleY, int bannerHeightPixels, float frameHeightPixels);

}  // namespace game
