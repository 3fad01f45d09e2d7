<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="posts" tilewidth="64" tileheight="192" tilecount="8" columns="4">
 <image source="../../build/content/scene/tiles/posts.png" width="256" height="384"/>
</tileset>
