<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="props" tilewidth="64" tileheight="96" tilecount="20" columns="4">
 <image source="../../build/content/scene/tiles/props.png" width="256" height="480"/>
</tileset>
