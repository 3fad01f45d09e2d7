<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="trees" tilewidth="192" tileheight="256" tilecount="12" columns="4">
 <image source="../../build/content/scene/tiles/trees.png" width="768" height="768"/>
</tileset>
