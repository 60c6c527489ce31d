// The shader property ids the drink surface writes, resolved once for the whole process.
#pragma once

struct CoffeeSurfacePropertyIds {
    // Painting materials.
    int distOut0;
    int distOut1;
    int following;
    int isOutOfMask;
    int isDrawing;
    int mask;
    int fullMask;
    int color;
    int channel;
    int distortionOuter;
    int brushScale;
    int distortionSpeed;
    int distortionRadius;
    int timeScale;
    int restrictOutOfMask;
    int washOutSpeed;
    int milkCanBlowOut;
    int twistingPower;
    // Result material.
    int texture;
    int wave;
    int perimeterCoeff;
    int normalMapLightDir;
    int pixelColorMultiplier;
    int maskIntensity;
    int normalShadowColor;
    int maskColor;
    int coffeeTexture;
    int normalMap;
    int specular;
    int specBorder;
    int specShininess;
    int specIntensity;
    int maskedNormalMapEffect;

    static const CoffeeSurfacePropertyIds& Get();
};
