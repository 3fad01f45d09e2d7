/*
 * Declares the engine's nodes and widgets without defining them and lifts them, with the basic
 * value types, into the global namespace. A header can then name a Sprite pointer cheaply, but
 * code that derives from a class, creates one or calls its members has to include that class's own
 * header. Actions is opened empty so that its alias compiles before any action is declared.
 */
#pragma once

// The engine's common names, for the client's own classes. Nodes and widgets are only declared here.

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Transform.h"
#include "Engine/Scene/Input.h"
#include "Engine/Text/StringArg.h"

namespace Engine {

// A using declaration needs its name declared first, so a new class goes here as well as below.
class Action;
class Button;
class CheckBox;
class Director;
class ImageView;
class Label;
class Layer;
class Layout;
class LoadingBar;
class Node;
class ProgressBar;
class ScrollView;
class Sprite;
class SpriteBatch;
class SpriteFrame;
class Text;
class TextAtlas;
class TextBMFont;
class TextField;
class Texture;
class Widget;

namespace Actions {}

}  // namespace Engine

namespace Actions = Engine::Actions;

using Engine::Make;
using Engine::Point;
using Engine::Rect;
using Engine::Ref;
using Engine::Rgb3;
using Engine::Rgba4;
using Engine::Size;
using Engine::StringArg;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Transform;

using Engine::Action;
using Engine::Director;
using Engine::Label;
using Engine::Layer;
using Engine::Node;
using Engine::ProgressBar;
using Engine::Sprite;
using Engine::SpriteBatch;
using Engine::SpriteFrame;
using Engine::Texture;

using Engine::Button;
using Engine::CheckBox;
using Engine::ImageView;
using Engine::Layout;
using Engine::LoadingBar;
using Engine::ScrollView;
using Engine::Text;
using Engine::TextAtlas;
using Engine::TextBMFont;
using Engine::TextField;
using Engine::Widget;
