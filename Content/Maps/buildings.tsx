<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="buildings" tilewidth="320" tileheight="384" tilecount="8" columns="4">
 <image source="../../build/content/scene/tiles/buildings.png" width="1280" height="768"/>
</tileset>
