<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="floors" tilewidth="320" tileheight="256" tilecount="4" columns="4">
 <image source="../../build/content/scene/tiles/floors.png" width="1280" height="256"/>
</tileset>
