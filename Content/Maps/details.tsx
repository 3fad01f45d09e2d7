<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="details" tilewidth="64" tileheight="64" tilecount="12" columns="4">
 <image source="../../build/content/scene/tiles/details.png" width="256" height="192"/>
</tileset>
