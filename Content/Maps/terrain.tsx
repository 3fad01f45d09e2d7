<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="terrain" tilewidth="64" tileheight="64" tilecount="8" columns="4">
 <image source="../../build/content/scene/tiles/terrain.png" width="256" height="128"/>
</tileset>
