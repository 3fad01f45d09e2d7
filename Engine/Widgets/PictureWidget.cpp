#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

void PictureWidget::SetImage(StringArg name) {
    m_Picture.Load(name);
    SetNaturalSize(m_Picture.NaturalSize());
}

}  // namespace Engine
