/*
 * Adds the ".ExportJson" extension to the path and replaces a null result with an empty widget.
 */
#include "UI/Core/Layouts.h"

#include "Engine/Widgets/LayoutLoader.h"
#include "Vek/Format.h"

Ref<Widget> LoadLayoutOrEmpty(const char* layoutPath) {
    Ref<Widget> root = Engine::LoadLayout(UtilityHelper::format("%s.ExportJson", layoutPath));
    return root ? root : Make<Widget>();
}
