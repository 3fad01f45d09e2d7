<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="fixtures" tilewidth="192" tileheight="192" tilecount="8" columns="4">
 <image source="../../build/content/scene/tiles/fixtures.png" width="768" height="384"/>
</tileset>
