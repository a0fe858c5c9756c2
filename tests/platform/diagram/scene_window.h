// A small window with a scene canvas: template arrays of an image, a line and a label on it, a shape,
// and a label beside the canvas that is not part of its scene.
#pragma once

#include "platform/forms/forms.h"

#include <memory>

namespace veldra_test {

using namespace platform::forms;

class SceneWindow : public Form {
public:
    SceneWindow() : Form("frmScene") {}

    PictureBox picCanvas{this, "picCanvas"};
    ControlArray<Image> imgIcon{this, "imgIcon"};
    ControlArray<Line> linFlow{this, "linFlow"};
    ControlArray<Label> lblPos{this, "lblPos"};
    Shape sapBox{this, "sapBox"};
    Label lblOutside{this, "lblOutside"};

protected:
    void design() override {
        move(0, 0, 6000, 4500);
        picCanvas.move(0, 0, 4500, 3000);
        picCanvas.setBorderStyle(BorderStyle::None);
        picCanvas.setBackColor(Color::rgb(238, 248, 255));
        picCanvas.setDrawsScene(true);
        VectorPicture square(10, 10);
        square.rect(0, 0, 10, 10, Color::rgb(0, 0, 255));
        Image& icon = imgIcon.add(0);
        icon.setPicture(Picture::fromVector(std::make_shared<const VectorPicture>(square)));
        icon.setStretch(true);
        icon.move(0, 0, 300, 300);
        Line& line = linFlow.add(0);
        line.setBorderColor(Color::rgb(0, 0, 0));
        Label& pos = lblPos.add(0);
        pos.setCaption("1");
        pos.setBorderStyle(BorderStyle::FixedSingle);
        pos.move(0, 0, 285, 210);
        for (Control* c :
             {static_cast<Control*>(&icon), static_cast<Control*>(&line), static_cast<Control*>(&pos)}) {
            c->setContainer(&picCanvas);
            c->setVisible(false);
        }
        sapBox.setContainer(&picCanvas);
        sapBox.move(3000, 1500, 1000, 285);
        lblOutside.move(4600, 100, 1000, 240);
    }
};

} // namespace veldra_test
