#include "engine/backend/sdl/UiPainter.h"

#include <imgui.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Ui.h"

namespace ls {
namespace {

bool IsPanel(const SceneObject& o) {
  const Image* image = o.GetComponent<Image>();
  return image && image->sprite == "panel";
}

// Text as the interface font can show it: its glyphs stop at Latin-1, so a
// typographic apostrophe is drawn as a plain one.
std::string Displayable(std::string text) {
  for (size_t at; (at = text.find("\xE2\x80\x99")) != std::string::npos;) text.replace(at, 3, "'");
  return text;
}

// A panel's title from its object's name: "LevelFailed" reads "Level failed".
std::string Words(const std::string& name) {
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool upper = c >= 'A' && c <= 'Z';
    if (upper && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z') {
      words += ' ';
      words += char(c - 'A' + 'a');
    } else {
      words += c;
    }
  }
  return words;
}

// A button's caption: the label of its child "Text", else its name.
std::string Caption(SceneObject& o) {
  if (Transform* text = o.transform().Find("Text"))
    if (Label* label = text->object().GetComponent<Label>()) return Displayable(label->text);
  return o.name;
}

// The widgets an object shows, or null for those it does not.
Button* ShownButton(SceneObject& o) {
  Button* button = o.GetComponent<Button>();
  return button && button->enabled() ? button : nullptr;
}
Label* ShownLabel(SceneObject& o) {
  Label* label = o.GetComponent<Label>();
  return label && label->enabled() && !label->text.empty() ? label : nullptr;
}
Image* ShownRing(SceneObject& o) {
  Image* image = o.GetComponent<Image>();
  return image && image->enabled() && image->sprite == "ring" ? image : nullptr;
}
Slider* ShownSlider(SceneObject& o) {
  Slider* slider = o.GetComponent<Slider>();
  return slider && slider->enabled() ? slider : nullptr;
}

// A button with a shown lock image on it is locked (a weapon not owned).
bool Locked(SceneObject& o) {
  for (int i = 0; i < o.transform().childCount(); ++i) {
    SceneObject& child = o.transform().GetChild(i)->object();
    const Image* image = child.GetComponent<Image>();
    if (child.activeInHierarchy() && image && image->enabled() && image->sprite == "lock")
      return true;
  }
  return false;
}

// A padlock over the last item drawn: a locked weapon's button.
void DrawLock() {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
  const float h = hi.y - lo.y, cx = (lo.x + hi.x) * 0.5f, cy = (lo.y + hi.y) * 0.5f;
  const float w = h * 0.5f;
  draw->AddRectFilled(lo, hi, IM_COL32(0, 0, 0, 120));
  draw->AddCircle(ImVec2(cx, cy - h * 0.08f), w * 0.3f, IM_COL32(235, 200, 60, 255), 16, 2.0f);
  draw->AddRectFilled(ImVec2(cx - w * 0.45f, cy - h * 0.05f),
                      ImVec2(cx + w * 0.45f, cy + h * 0.34f), IM_COL32(235, 200, 60, 255), 2.0f);
}

struct Placed {
  SceneObject* object;
  const RectLayout* layout;
};

void DrawTree(SceneObject& o, bool clicks, std::vector<SceneObject*>& panels,
              std::vector<Placed>* placed = nullptr, bool root = true) {
  if (!o.activeInHierarchy()) return;
  // A widget with a place of its own is drawn there, in a window of its own.
  if (placed && !root)
    if (const RectLayout* layout = o.GetComponent<RectLayout>()) {
      placed->push_back({&o, layout});
      return;
    }
  ImGui::PushID(int(o.slot()));
  if (Button* button = ShownButton(o)) {
    if (!button->interactable) ImGui::BeginDisabled();
    if (ImGui::Button(Caption(o).c_str()) && clicks) button->Press();
    if (!button->interactable) ImGui::EndDisabled();
    if (Locked(o)) DrawLock();
    ImGui::SameLine();
    ImGui::PopID();
    return;  // its caption is drawn on it
  }
  if (Label* label = ShownLabel(o)) {
    ImGui::NewLine();
    // A label of its own colour (a fading reward) is drawn in it; a playing
    // interface animation (a hint) pulses it. A long text (a briefing) wraps
    // rather than running off the screen.
    glm::vec4 colour = label->color;
    if (const UiAnimation* pulse = o.GetComponent<UiAnimation>(); pulse && pulse->playing)
      colour.a *= 0.6f + 0.4f * float(std::cos(ImGui::GetTime() * 4.0));
    const bool tinted = colour != glm::vec4(1.0f);
    if (tinted)
      ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(colour.r, colour.g, colour.b, colour.a));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 620.0f);
    ImGui::TextUnformatted(Displayable(label->text).c_str());
    ImGui::PopTextWrapPos();
    if (tinted) ImGui::PopStyleColor();
  }
  if (Image* image = ShownRing(o)) {
    ImGui::NewLine();
    ImGui::ProgressBar(image->fillAmount, ImVec2(160, 0), "");
  }
  if (Slider* slider = ShownSlider(o); slider && !slider->interactable) {
    // A read-out: a bar with its value on it, no handle to drag.
    ImGui::NewLine();
    const float span = slider->maxValue - slider->minValue;
    const float share = span > 0.0f ? (slider->value() - slider->minValue) / span : 0.0f;
    const std::string value = std::to_string(int(std::lround(slider->value())));
    ImGui::ProgressBar(std::clamp(share, 0.0f, 1.0f), ImVec2(180, 0), value.c_str());
  } else if (Slider* slider = ShownSlider(o)) {
    ImGui::NewLine();
    float value = slider->value();
    ImGui::SetNextItemWidth(180);
    const std::string id = "##" + o.name;  // a bar of its own, without a caption
    if (ImGui::SliderFloat(id.c_str(), &value, slider->minValue, slider->maxValue, "%.0f") &&
        clicks)
      slider->SetValue(value);
  }
  for (int i = 0; i < o.transform().childCount(); ++i) {
    SceneObject& child = o.transform().GetChild(i)->object();
    if (IsPanel(child)) {
      if (child.activeInHierarchy()) panels.push_back(&child);
      continue;
    }
    DrawTree(child, clicks, panels, placed, false);
  }
  ImGui::PopID();
}

// Whether drawing `o` in its window shows anything there; a window with
// nothing of its own is drawn without a background.
bool ShowsHere(SceneObject& o, bool root = true) {
  if (!o.activeInHierarchy() || (!root && (o.GetComponent<RectLayout>() || IsPanel(o))))
    return false;
  if (ShownButton(o) || ShownLabel(o) || ShownRing(o) || ShownSlider(o)) return true;
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (ShowsHere(o.transform().GetChild(i)->object(), false)) return true;
  return false;
}

constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

ImGuiWindowFlags BackgroundFlag(SceneObject& o) {
  return ShowsHere(o) ? 0 : ImGuiWindowFlags_NoBackground;
}

// The window of a placed widget and what follows it.
void DrawPlaced(const Placed& p, bool clicks, std::vector<SceneObject*>& panels,
                std::vector<Placed>& placed, int width, int height) {
  const float scale = float(height) / RectLayout::kReferenceHeight;
  const RectLayout& l = *p.layout;
  const ImVec2 at(l.anchor.x * float(width) + l.offset.x * scale,
                  l.anchor.y * float(height) + l.offset.y * scale);
  ImGui::SetNextWindowPos(at, ImGuiCond_Always, ImVec2(l.pivot.x, l.pivot.y));
  if (l.size.x > 0.0f)
    ImGui::SetNextWindowSize(ImVec2(l.size.x * scale, l.size.y * scale), ImGuiCond_Always);
  // A label fading out (a kill reward's amount) takes its backing with it.
  const Label* own = p.object->GetComponent<Label>();
  ImGui::SetNextWindowBgAlpha(0.3f * (own ? own->color.a : 1.0f));
  const std::string id = p.object->name + "##" + std::to_string(p.object->slot());
  ImGui::Begin(id.c_str(), nullptr,
               kFixedWindow | BackgroundFlag(*p.object) |
                   (l.size.x > 0.0f ? 0 : ImGuiWindowFlags_AlwaysAutoResize));
  DrawTree(*p.object, clicks, panels, &placed, true);
  ImGui::End();
}

}  // namespace

// The sight of an unscoped gun: a small cross at the centre, light with a
// dark edge so it shows on sky and ground.
void DrawCrosshair(int width, int height) {
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const ImVec2 c(float(width) * 0.5f, float(height) * 0.5f);
  const float arm = float(height) * 0.012f, gap = float(height) * 0.004f;
  for (const auto& [colour, thickness] :
       {std::pair{IM_COL32(0, 0, 0, 160), 4.0f}, {IM_COL32(255, 255, 255, 230), 2.0f}}) {
    draw->AddLine(ImVec2(c.x - gap - arm, c.y), ImVec2(c.x - gap, c.y), colour, thickness);
    draw->AddLine(ImVec2(c.x + gap, c.y), ImVec2(c.x + gap + arm, c.y), colour, thickness);
    draw->AddLine(ImVec2(c.x, c.y - gap - arm), ImVec2(c.x, c.y - gap), colour, thickness);
    draw->AddLine(ImVec2(c.x, c.y + gap), ImVec2(c.x, c.y + gap + arm), colour, thickness);
  }
}

// A shot that struck: a red cross round the centre for a moment.
void DrawHitMarker(int width, int height) {
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const ImVec2 c(float(width) * 0.5f, float(height) * 0.5f);
  const float in = float(height) * 0.01f, out = float(height) * 0.024f;
  for (const auto& [dx, dy] : {std::pair{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}})
    draw->AddLine(ImVec2(c.x + dx * in, c.y + dy * in), ImVec2(c.x + dx * out, c.y + dy * out),
                  IM_COL32(230, 40, 30, 255), 3.0f);
}

// A shown scope: the world through a circle, with a cross-hair.
void DrawScope(int width, int height) {
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const ImVec2 centre(float(width) * 0.5f, float(height) * 0.5f);
  const float radius = float(std::min(width, height)) * 0.45f;
  const ImU32 black = IM_COL32(0, 0, 0, 255);
  // The dark around the lens: one ring, drawn as a single stroke from the
  // rim out past the screen's corners, so no seams show between pieces.
  const float far = std::hypot(float(width), float(height));
  const float band = far - radius;
  draw->AddCircle(centre, radius + band * 0.5f, black, 256, band + 2.0f);
  draw->AddLine(ImVec2(centre.x - radius, centre.y), ImVec2(centre.x + radius, centre.y), black,
                2.0f);
  draw->AddLine(ImVec2(centre.x, centre.y - radius), ImVec2(centre.x, centre.y + radius), black,
                2.0f);
  draw->AddCircle(centre, radius * 0.02f, IM_COL32(200, 20, 20, 255), 16, 2.0f);
}

// A hit taken: red at the screen's edge on the shooter's side, strongest at
// its middle. The image's object is turned to the shooter's bearing (0 is
// ahead, drawn at the top; 90 to the right).
void DrawHitFlash(const Image& image, int width, int height) {
  const glm::quat turn = image.transform().localRotation;
  const float bearing = 2.0f * std::atan2(turn.z, turn.w);  // radians, about the screen's normal
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const ImVec2 centre(float(width) * 0.5f, float(height) * 0.5f);
  const float rx = float(width) * 0.5f, ry = float(height) * 0.5f;
  const int alpha = int(200.0f * std::clamp(image.fillAmount, 0.0f, 1.0f));
  // A band along the screen's edge, 35 degrees either side of the bearing,
  // strongest at its middle and fading inwards.
  auto rim = [&](float a, float inset) {
    const float dx = std::sin(a), dy = -std::cos(a);
    const float reach = std::min(std::abs(dx) > 1e-4f ? rx / std::abs(dx) : 1e9f,
                                 std::abs(dy) > 1e-4f ? ry / std::abs(dy) : 1e9f);
    return ImVec2(centre.x + dx * (reach - inset), centre.y + dy * (reach - inset));
  };
  const int steps = 24;
  const float depth = float(height) * 0.14f;
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  for (int i = 0; i < steps; ++i) {
    const float t0 = -1.0f + 2.0f * float(i) / steps, t1 = -1.0f + 2.0f * float(i + 1) / steps;
    const float a0 = bearing + t0 * 0.61f, a1 = bearing + t1 * 0.61f;
    const float fade0 = 1.0f - std::abs(t0), fade1 = 1.0f - std::abs(t1);
    const ImU32 red0 = IM_COL32(220, 20, 10, int(float(alpha) * fade0));
    const ImU32 red1 = IM_COL32(220, 20, 10, int(float(alpha) * fade1));
    const ImU32 clear = IM_COL32(220, 20, 10, 0);
    draw->PrimReserve(6, 4);
    draw->PrimWriteVtx(rim(a0, 0.0f), white, red0);
    draw->PrimWriteVtx(rim(a1, 0.0f), white, red1);
    draw->PrimWriteVtx(rim(a1, depth), white, clear);
    draw->PrimWriteVtx(rim(a0, depth), white, clear);
    const ImDrawIdx base = ImDrawIdx(draw->_VtxCurrentIdx - 4);
    for (int k : {0, 1, 2, 0, 2, 3}) draw->PrimWriteIdx(ImDrawIdx(base + k));
  }
}

// The player's fall: the screen reddens, then darkens, as the fill grows.
void DrawDeathShade(const Image& image, int width, int height) {
  const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const ImVec2 size{float(width), float(height)};
  draw->AddRectFilled(ImVec2(0, 0), size, IM_COL32(150, 0, 0, int(110.0f * f)));
  draw->AddRectFilled(ImVec2(0, 0), size, IM_COL32(0, 0, 0, int(150.0f * f * f)));
}

bool UiPainter::Paint(const Engine& engine, int width, int height) {
  bool falling = false;  // the player's fall is still being shown
  for (Image* image : engine.FindObjectsOfType<Image>()) {
    if (!image->enabled()) continue;
    if (image->sprite == "scope") DrawScope(width, height);
    if (image->sprite == "crosshair") DrawCrosshair(width, height);
    if (image->sprite == "hitmarker") DrawHitMarker(width, height);
    if (image->sprite == "hitflash") DrawHitFlash(*image, width, height);
    if (image->sprite == "death") {
      DrawDeathShade(*image, width, height);
      falling = falling || image->fillAmount < 1.0f;
    }
  }
  const EventSystem* events = EventSystem::current();
  const bool clicks = events && events->enabled();
  std::vector<SceneObject*> panels;
  std::vector<Placed> placed;
  int strip = 0;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    SceneObject& root = *canvas->object();
    // What has no place of its own goes into a strip along the top.
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f + 130.0f * float(strip++)), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.35f);
    const std::string id = root.name + "##" + std::to_string(root.slot());
    ImGui::Begin(id.c_str(), nullptr,
                 kFixedWindow | BackgroundFlag(root) | ImGuiWindowFlags_AlwaysAutoResize);
    DrawTree(root, clicks, panels, &placed, true);
    ImGui::End();
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed p = placed[i];  // drawing may place more
    DrawPlaced(p, clicks, panels, placed, width, height);
  }
  // The failure panel waits for the fall to be shown.
  if (falling) panels.clear();
  for (size_t p = 0; p < panels.size(); ++p) {
    SceneObject& panel = *panels[p];
    ImGui::SetNextWindowPos(ImVec2(float(width) * 0.5f, float(height) * 0.55f + 30.0f * float(p)),
                            ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    const std::string title = Words(panel.name) + "##" + std::to_string(panel.slot());
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoScrollbar);
    std::vector<SceneObject*> inner;
    for (int i = 0; i < panel.transform().childCount(); ++i) {
      SceneObject& child = panel.transform().GetChild(i)->object();
      if (IsPanel(child)) {
        if (child.activeInHierarchy()) inner.push_back(&child);
      } else {
        DrawTree(child, clicks, inner);
      }
    }
    ImGui::End();
    for (SceneObject* nested : inner) panels.push_back(nested);
  }
  return !panels.empty();
}

}  // namespace ls
