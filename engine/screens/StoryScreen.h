#pragma once

#include <array>

namespace tavrel {

class ScreenKit;

// The intro before the main menu and the outro after the last level: pictures
// over a background while the story's text scrolls up through its window.
class StoryScreen {
  public:
    explicit StoryScreen(ScreenKit& kit);
    int InitIntro();
    void RunIntro();
    int InitOutro();
    void RunOutro();
    float GetScroll() const { return scroll_; }
    int GetPicture() const { return picture_; }
    int GetMusic() const { return music_; }

  private:
    void EndIntro();
    void EndOutro();
    // Scrolls a text picture's rows through the story window.
    int DrawRows(int surfId, int firstRow, int lastRow, int windowLeft, int top, int bottom);

    ScreenKit& kit_;
    int back_ = -1;
    std::array<int, 2> introText_ = {-1, -1};
    std::array<int, 12> introPictures_;
    int outroText_ = -1;
    std::array<int, 5> outroPictures_ = {-1, -1, -1, -1, -1};
    float scroll_ = 0.0f;
    int picture_ = 0;
    int music_ = -1;
};

}  // namespace tavrel
